# The game's sounds are made at build time by a program of the project,
# tools/soundgen, and encoded as Ogg Vorbis (libvorbis) into
# ${CMAKE_BINARY_DIR}/sounds/Audio/<Name>.ogg. The content folder stays
# read-only data: a sound placed there (content/Audio/<Name>.ogg or .wav) is
# found first and wins.

set(TRIWORD_SOUND_DIR "${CMAKE_BINARY_DIR}/sounds")
set(TRIWORD_SOUND_NAMES Game AnswerUp AnswerDown Key Answer_Error Answer_Correct ButtonCLick)

pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
# The tests decode what the generator wrote.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis)

file(GLOB SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
add_executable(triword_soundgen ${SOUNDGEN_SOURCES})
target_link_libraries(triword_soundgen PRIVATE PkgConfig::VORBIS)

set(TRIWORD_SOUND_FILES ${TRIWORD_SOUND_NAMES})
list(TRANSFORM TRIWORD_SOUND_FILES PREPEND "${TRIWORD_SOUND_DIR}/Audio/")
list(TRANSFORM TRIWORD_SOUND_FILES APPEND ".ogg")
add_custom_command(
  OUTPUT ${TRIWORD_SOUND_FILES}
  COMMAND triword_soundgen "${TRIWORD_SOUND_DIR}/Audio"
  DEPENDS triword_soundgen
  COMMENT "Making the game's sounds in ${TRIWORD_SOUND_DIR}"
  VERBATIM)
add_custom_target(triword_sounds DEPENDS ${TRIWORD_SOUND_FILES})

# The engine looks there after the content folder.
target_compile_definitions(triword_core PRIVATE TRIWORD_SOUND_DIR="${TRIWORD_SOUND_DIR}")
add_dependencies(triword triword_sounds)

# The tests read the sounds and run the generator; their target is made
# after this file is included, so it is wired at the end of the directory.
function(triword_sounds_for_tests)
  foreach(tests triword_core_tests triword_tests)
    if(TARGET ${tests})
      add_dependencies(${tests} triword_sounds)
      target_link_libraries(${tests} PRIVATE PkgConfig::VORBISFILE)
      target_compile_definitions(${tests} PRIVATE
        TRIWORD_SOUND_DIR="${TRIWORD_SOUND_DIR}"
        TRIWORD_SOUNDGEN="$<TARGET_FILE:triword_soundgen>")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL triword_sounds_for_tests)
