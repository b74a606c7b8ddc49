# The program's icon and desktop id. tools/icons/app_icon draws the icon at every size of the
# desktop's icon theme into a hicolor tree in the build folder; cmake/Packaging.cmake installs
# that tree, and the same PNGs are compiled into the program for its window.

# The reverse-DNS id that names the desktop entry, the AppStream component and the icon.
set(WIKI_DESKTOP_ID io.github.bramblox.BrambloxWiki)
set(WIKI_APP_ICON_SIZES 16 24 32 48 64 128 256)
set(WIKI_APP_ICON_DIR ${CMAKE_BINARY_DIR}/app_icon/hicolor)

set(app_icon_pngs)
foreach(size IN LISTS WIKI_APP_ICON_SIZES)
  list(APPEND app_icon_pngs ${WIKI_APP_ICON_DIR}/${size}x${size}/apps/${WIKI_DESKTOP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${app_icon_pngs}
  COMMAND app_icon hicolor ${WIKI_APP_ICON_DIR} ${WIKI_DESKTOP_ID}
  DEPENDS app_icon
  COMMENT "Drawing the program's icon"
  VERBATIM)

target_sources(wiki_app PRIVATE app/application_identity.cpp app/application_identity.h)
set_source_files_properties(app/application_identity.cpp PROPERTIES
  COMPILE_DEFINITIONS "WIKI_DESKTOP_ID=\"${WIKI_DESKTOP_ID}\"")
qt_add_resources(wiki_app app_icon PREFIX /app_icon BASE ${WIKI_APP_ICON_DIR} FILES ${app_icon_pngs})

