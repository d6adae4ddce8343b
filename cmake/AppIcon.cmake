# The application's icon, drawn once as an SVG: installed into the icon theme
# (packaging/) and built into the program (window/).
set(TALMIRON_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/${TALMIRON_APP_ID}.svg)

# Without PNGs only the SVG is installed and built in, which Qt shows only
# where its SVG support is installed.
option(TALMIRON_PNG_ICONS "Render PNG icons from the SVG icon (needs rsvg-convert)" ON)
if(TALMIRON_PNG_ICONS)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
endif()

# Renders the icon as a PNG of size x size pixels into the current binary
# folder's icons/<size>x<size>/ and returns its path in out_var.
function(talmiron_render_icon size out_var)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
  set(png ${folder}/${TALMIRON_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${TALMIRON_ICON_SVG}
    DEPENDS ${TALMIRON_ICON_SVG}
    COMMENT "Rendering the ${size}x${size} application icon"
    VERBATIM)
  set(${out_var} ${png} PARENT_SCOPE)
endfunction()
