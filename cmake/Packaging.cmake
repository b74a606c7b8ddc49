# What `cmake --install` puts on a desktop system, and the Debian package CPack makes of it
# (`cpack --config build/default/CPackConfig.cmake`). Needs WIKI_DESKTOP_ID and
# WIKI_APP_ICON_DIR from cmake/AppIcon.cmake.
include(GNUInstallDirs)

# Installing and packaging take what is built and build nothing: the package check in the test
# run then never starts a build of its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DOCDIR})
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  # The documentation folder carries the package's name, not the CMake project's.
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/bramblox-wiki)
endif()

# Manual page and changelog ship compressed, the way the system's own are.
set(gzipped)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
foreach(file bramblox-wiki.1 changelog)
  set(out ${CMAKE_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" gzip ${packaging_dir}/${file} ${out}
    DEPENDS ${packaging_dir}/${file}
    VERBATIM)
  list(APPEND gzipped ${out})
endforeach()
# Everything `cmake --install` copies from the build folder: built with everything else, or alone
# with `--target install_files`.
add_custom_target(install_files ALL DEPENDS ${gzipped} ${app_icon_pngs})
add_dependencies(install_files bramblox-wiki)

# Bound at load time, as Debian links its own programs: relocations become read-only at once.
target_link_options(bramblox-wiki PRIVATE -Wl,-z,now)

# Installing builds nothing, so it first makes sure the build made every file it copies: a build
# of the program alone must not end in a half-done install that leaves no install_manifest.txt to
# uninstall from. This rule comes before every other.
install(CODE "set(wiki_built_files \"$<TARGET_FILE:bramblox-wiki>;${gzipped};${app_icon_pngs}\")
  set(wiki_build_dir \"${CMAKE_BINARY_DIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/RequireBuiltFiles.cmake)

install(TARGETS bramblox-wiki RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging_dir}/${WIKI_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${packaging_dir}/${WIKI_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(DIRECTORY ${WIKI_APP_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/packaging/bramblox-wiki.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${doc_dir})

# --- The Debian package ---------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bramblox-wiki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Bramblox Wiki developers")
set(CPACK_PACKAGE_CONTACT
    "The Bramblox Wiki developers <bramblox-wiki@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "item encyclopedia for the game Bramblox")
set(CPACK_PACKAGE_DESCRIPTION
    "Bramblox Wiki lists all 3,650 items of the game Bramblox in one window, in
simplified Chinese with the English names beside them. A keyword or a
category narrows the list; picking an item shows its icon, recipe, stats
and coin values. All data are compiled into the program.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games section is for the games themselves; a companion reference goes with the
# utilities.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the program links; the font is what the window draws with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-arphic-gbsn00lp)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
