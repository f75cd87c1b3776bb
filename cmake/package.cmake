# The installed game and its Debian package (docs/packaging.md):
#   cmake --build build --target package   → build/triword_<version>_<arch>.deb
# The program goes to games/, its content and sounds to share/triword/ (where
# the program looks, beside its own folder: src/platform/app/game_folders.h),
# with a desktop entry, icons drawn at build time, AppStream metadata, a
# manual page, the copyright file and the changelog.

# The version is the game's own, the one the about page shows.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/data/GlobalData.h version_line REGEX "Version = \"[0-9.]+\"")
string(REGEX MATCH "[0-9][0-9.]*" TRIWORD_VERSION "${version_line}")
if(NOT TRIWORD_VERSION)
  message(FATAL_ERROR "no version in src/data/GlobalData.h")
endif()

# The project's public names. The defaults are placeholders, like the
# game's outside links in content/Settings/GameSettings.json.
set(TRIWORD_APP_ID "com.example.triword" CACHE STRING "The desktop and AppStream id (reverse DNS)")
set(TRIWORD_DEVELOPER "Triword developers" CACHE STRING "Who makes the game")
set(TRIWORD_PACKAGE_CONTACT "Triword developers <triword@example.com>" CACHE STRING "The package's maintainer")
set(TRIWORD_HOMEPAGE "https://example.com/triword" CACHE STRING "The game's web page")
# AppStream wants the screenshot on the web; the package carries the same
# picture in share/triword/screenshots/ for whoever hosts it.
set(TRIWORD_SCREENSHOT_URL "${TRIWORD_HOMEPAGE}/screenshots/main-page.png")

# The release date is the last commit's, so the same tree makes the same
# package; a tree without its history takes the day of configuring.
execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%cs%n%cD
                OUTPUT_VARIABLE commit_dates OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_failed)
if(git_failed OR NOT commit_dates)
  string(TIMESTAMP commit_dates "%Y-%m-%d\n%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
string(REPLACE "\n" ";" commit_dates "${commit_dates}")
list(GET commit_dates 0 TRIWORD_RELEASE_DATE)
list(GET commit_dates 1 TRIWORD_CHANGELOG_DATE)

set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/triword.desktop.in ${packaging_out}/${TRIWORD_APP_ID}.desktop @ONLY)
configure_file(packaging/triword.metainfo.xml.in ${packaging_out}/${TRIWORD_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/changelog.in ${packaging_out}/changelog @ONLY)
string(SUBSTRING "${TRIWORD_RELEASE_DATE}" 0 4 TRIWORD_RELEASE_YEAR)
configure_file(packaging/copyright.in ${packaging_out}/copyright @ONLY)

# The icon, drawn by a program of the project in the sizes desktops ask for.
file(GLOB ICONGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/icongen/*.cpp)
add_executable(triword_icongen ${ICONGEN_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/backends/sdl/png_file.cpp)
target_include_directories(triword_icongen PRIVATE src)
target_link_libraries(triword_icongen PRIVATE PkgConfig::SDL2)
set(TRIWORD_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(icons_out ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files ${TRIWORD_ICON_SIZES})
list(TRANSFORM icon_files REPLACE "^(.+)$" "${icons_out}/\\1x\\1/apps/${TRIWORD_APP_ID}.png")
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND triword_icongen ${icons_out} ${TRIWORD_APP_ID}
  DEPENDS triword_icongen
  COMMENT "Drawing the game's icons in ${icons_out}"
  VERBATIM)

# Debian keeps manual pages and changelogs compressed, without a time stamp.
find_program(GZIP gzip REQUIRED)
set(gzipped ${packaging_out}/triword.6.gz ${packaging_out}/changelog.gz)
add_custom_command(
  OUTPUT ${gzipped}
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/triword.6 > ${packaging_out}/triword.6.gz
  COMMAND ${GZIP} -9nc ${packaging_out}/changelog > ${packaging_out}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/triword.6 ${packaging_out}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(triword_package_files ALL DEPENDS ${icon_files} ${gzipped})

# Where the program looks for them: share/triword/ beside the program's
# folder. Debian keeps games in games/ rather than bin/.
install(TARGETS triword RUNTIME DESTINATION games)
install(DIRECTORY content/ DESTINATION share/triword/content)
install(DIRECTORY ${TRIWORD_SOUND_DIR}/Audio DESTINATION share/triword/sounds)
install(FILES docs/shots/readme_main_page.png DESTINATION share/triword/screenshots RENAME main-page.png)
install(DIRECTORY ${icons_out} DESTINATION share/icons)
install(FILES ${packaging_out}/${TRIWORD_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_out}/${TRIWORD_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging_out}/triword.6.gz DESTINATION share/man/man6)
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz DESTINATION share/doc/triword)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME triword)
set(CPACK_PACKAGE_VERSION ${TRIWORD_VERSION})
set(CPACK_PACKAGE_VENDOR ${TRIWORD_DEVELOPER})
set(CPACK_PACKAGE_CONTACT ${TRIWORD_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-combination adventure game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Triword is an adventure told in word cards: each level is a room, and
the player taps I, a verb and a thing into three slots to make a reply.
The room answers with text, new cards, locks and puzzles, until the way
out of every room is found and the story of the house is told.
.
The game speaks English, Traditional Chinese and Simplified Chinese. Its
level designer's tools (a content checker, a level solver, a seeded
player and a scripted headless mode) come with it; see triword(6).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRIWORD_HOMEPAGE})
# The libraries by the packages that hold them (dpkg-shlibdeps), and a
# font with Chinese characters, which the game cannot start without.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The package built, unpacked into a scratch root and played from there.
if(TRIWORD_TESTS)
  find_program(DPKG_DEB dpkg-deb)
  if(DPKG_DEB)
    add_test(NAME package.install_and_play
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/package/install_and_play.sh
                     ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake
                     ${CMAKE_BINARY_DIR}/test-data/package)
  endif()
endif()
