# Fails when a file of the engine layer's core, or of the core's tests, is
# compiled with SDL on its include path: the core knows nothing of SDL.
#   cmake -DCOMPILE_COMMANDS=build/compile_commands.json -P check_core_without_sdl.cmake
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(core_files 0)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  # Unity batches stand for their files: the target shows in the file's path.
  if(file MATCHES "CMakeFiles/triword_core(_tests)?\\.dir/" OR
     (file MATCHES "/(src|tests)/platform/" AND NOT file MATCHES "/backends/"))
    math(EXPR core_files "${core_files} + 1")
    if(command MATCHES "SDL2")
      message(FATAL_ERROR "${file} of the core is compiled with SDL on its include path")
    endif()
  endif()
endforeach()
if(core_files EQUAL 0)
  message(FATAL_ERROR "no file of triword_core or triword_core_tests in ${COMPILE_COMMANDS}")
endif()
message(STATUS "${core_files} compile commands of the core, none with SDL")
