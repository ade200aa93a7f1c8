# The programs find their data beside their own folder: build/assets and build/fonts.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

# Copies the named font files, which PACKAGE installs, into build/fonts.
function(gather_fonts package)
    foreach(name ${ARGN})
        file(GLOB_RECURSE found /usr/share/fonts/${name})
        if(NOT found)
            message(FATAL_ERROR "The font ${name} is missing: install the package ${package}.")
        endif()
        list(GET found 0 first)
        file(COPY ${first} DESTINATION ${PROJECT_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)
    endforeach()
endfunction()

gather_fonts(fonts-roboto-unhinted Roboto-BlackItalic.ttf RobotoCondensed-Regular.ttf RobotoCondensed-Italic.ttf
             RobotoCondensed-Bold.ttf RobotoCondensed-BoldItalic.ttf)
gather_fonts(fonts-dseg DSEG7Classic-BoldItalic.ttf)
gather_fonts(fonts-material-design-icons-iconfont MaterialIcons-Regular.ttf)
# The icon font has no names for its glyphs; its style sheet has.
set(icon_names /usr/share/fonts-material-design-icons-iconfont/css/material-design-icons.css)
if(NOT EXISTS ${icon_names})
    message(FATAL_ERROR "The icon names ${icon_names} are missing: install the package "
                        "fonts-material-design-icons-iconfont.")
endif()
file(COPY ${icon_names} DESTINATION ${PROJECT_BINARY_DIR}/fonts)
