# Installation and the Debian package (`make package`):
# build/korvel_<version>_<arch>.deb with both programs, the menu entry, the
# icon, the metainfo, the manuals, the bash completion, the copyright and the
# changelog.
include(GNUInstallDirs)

set(KORVEL_MAINTAINER "The Korvel developers <korvel@example.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

set(_gen ${CMAKE_BINARY_DIR}/generated)
set(_docdir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

# The release date in the changelog's form (Sat, 12 Dec 2026 00:00:00 +0000).
execute_process(COMMAND date -u -R -d "${KORVEL_RELEASE_DATE} 00:00:00"
                OUTPUT_VARIABLE KORVEL_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE _date_failed)
if(_date_failed)
  message(FATAL_ERROR "KORVEL_RELEASE_DATE is not a date: ${KORVEL_RELEASE_DATE}")
endif()

configure_file(data/korvel.desktop.in ${_gen}/${KORVEL_APP_ID}.desktop @ONLY)
configure_file(data/korvel.metainfo.xml.in ${_gen}/${KORVEL_APP_ID}.metainfo.xml @ONLY)
configure_file(data/changelog.in ${_gen}/changelog @ONLY)
foreach(page korvel korvel-cli)
  configure_file(man/${page}.1.in ${_gen}/man/${page}.1 @ONLY)
endforeach()

# The copyright file in Debian's machine-readable form, made from LICENSE:
# its copyright line and its text, which Debian calls the Expat licence.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _license)
if(NOT _license MATCHES "Copyright \\(c\\) ([^\n]+)\n" OR NOT _license MATCHES "(Permission is hereby granted.*)$")
  message(FATAL_ERROR "LICENSE has no copyright line or no MIT licence text")
endif()
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${_license}")
set(_holder "${CMAKE_MATCH_1}")
string(REGEX MATCH "Permission is hereby granted.*$" _text "${_license}")
string(STRIP "${_text}" _text)
string(REPLACE "\n\n" "\n.\n" _text "${_text}")
string(REPLACE "\n" "\n " _text "${_text}")
file(WRITE ${_gen}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Korvel

Files: *
Copyright: ${_holder}
License: Expat

License: Expat
 ${_text}
")

# Manuals and the changelog compressed as Debian keeps them: gzip -9, without
# name or time stamp, so that the same sources give the same bytes.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(_compressed)
foreach(source man/korvel.1 man/korvel-cli.1 changelog)
  add_custom_command(OUTPUT ${_gen}/${source}.gz
                     COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${_gen}/${source} > ${_gen}/${source}.gz
                     DEPENDS ${_gen}/${source}
                     VERBATIM)
  list(APPEND _compressed ${_gen}/${source}.gz)
endforeach()
add_custom_target(korvel-docs ALL DEPENDS ${_compressed})

# Both programs load their libraries at start, so that relocations can be
# made read-only (relro, bindnow) as Debian's own builds do.
foreach(program korvel korvel-cli)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE LINKER:-z,relro,-z,now)
  endif()
endforeach()

# A stripped install (the package, cmake --install --strip) also drops the
# compiler's notes, as Debian's own stripping does.
install(CODE "set(_korvel_bindir \"${CMAKE_INSTALL_BINDIR}\")\nset(_korvel_strip \"${CMAKE_STRIP}\")")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP AND _korvel_strip)
    foreach(program korvel korvel-cli)
      set(_file "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${_korvel_bindir}/${program}")
      if(EXISTS "${_file}")
        execute_process(COMMAND "${_korvel_strip}" --remove-section=.comment --remove-section=.note "${_file}"
                        RESULT_VARIABLE _failed)
        if(_failed)
          message(FATAL_ERROR "cannot strip ${_file}")
        endif()
      endif()
    endforeach()
  endif()
]])

install(FILES ${_gen}/man/korvel-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/korvel-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME korvel-cli)
install(FILES ${_gen}/copyright ${_gen}/changelog.gz DESTINATION ${_docdir})
if(TARGET korvel)
  install(FILES ${_gen}/man/korvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${_gen}/${KORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_gen}/${KORVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES data/korvel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# ---- the Debian package ---------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvel developers")
set(CPACK_PACKAGE_CONTACT "${KORVEL_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt, ERFA's liberfa1) come from the programs themselves
# through dpkg-shlibdeps; the labels need a Japanese font (and the English
# ones DejaVu Sans) and Qt's own dialogs its Japanese translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Directories in the package are 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Moon and Sun positions, the Moon's age and phase (月と太陽の位置と月齢)
Korvel estimates, for a date and time of Japan Standard Time, the Sun's
ecliptic longitude and distance, the Moon's ecliptic longitude, latitude and
distance, the phase angle, the illuminated fraction and the Moon's age from
a new moon it can search for itself. It draws the lit Moon, lists and plots
the results, writes CSV and TSV files, prints, and steps through time on a
timer. The windows are in Japanese or English, following the desktop's
language; korvel-cli runs the same calculations without windows, for
scripts.

Korvel は、日本標準時の日時について、太陽の黄経と地心距離、月の黄経・黄緯・
地心距離、位相角、輝面比、および自ら探索する新月からの月齢を推算します。
月の輝く部分を描き、結果を一覧やグラフにし、CSV・TSV ファイルに書き出し、
印刷し、タイマーで時刻を進めながら推算を続けます。korvel-cli は同じ計算を
ウィンドウなしでスクリプトから行います。")

include(CPack)
