# The layers of engine/ and game/. A layer is a folder, which may include only its own headers and those of the layers
# below it. A layer sees the source tree through a folder of its own that links to just those folders, and never the
# whole tree, so an include that runs upward is not found and the build fails. Each of its headers is also compiled on
# its own in that view, so that one which includes from above fails too where only the layers above include it, and
# where the layer has no source of its own: by the header's own source, which includes it first, or else by a one-line
# source made for it. Before anything is compiled, tools/check_includes.cmake reads what each layer sees from the table
# that `write_views` leaves, and names an include that runs upward, and why.
#
# A layer is named by its folder from the top of the tree, and its target after it: engine/scene is engine_scene.
# `engine` on its own is the whole engine, as what is above it sees it.

# check_headers(<target> <view> <folder> [EXCLUDE <regex>] [LIBRARIES <library>...])
# An object library of one-line sources that each include a header of the folder which has no source of its own.
function(check_headers target view folder)
    cmake_parse_arguments(PARSE_ARGV 3 check "" "EXCLUDE" "LIBRARIES")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.h)
    if(check_EXCLUDE)
        list(FILTER headers EXCLUDE REGEX ${check_EXCLUDE})
    endif()
    set(checks "")
    foreach(header IN LISTS headers)
        string(REGEX REPLACE "\\.h$" ".cpp" source ${PROJECT_SOURCE_DIR}/${header})
        if(EXISTS ${source})
            continue()
        endif()
        set(check ${PROJECT_BINARY_DIR}/header-checks/${header}.cpp)
        file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
        list(APPEND checks ${check})
    endforeach()
    if(NOT checks)
        return()
    endif()
    add_library(${target} OBJECT ${checks})
    target_include_directories(${target} PRIVATE ${view})
    target_link_libraries(${target} PRIVATE ${check_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY ZELVORIN_HEADER_CHECKS ${target})
endfunction()

# view(<name> <folder>...): a folder of links to those folders of the tree, which a layer sees the tree through.
function(view name)
    set(view ${PROJECT_BINARY_DIR}/views/${name})
    file(REMOVE_RECURSE ${view})
    foreach(shown IN LISTS ARGN)
        cmake_path(GET shown PARENT_PATH parent)
        file(MAKE_DIRECTORY ${view}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${shown} ${view}/${shown} SYMBOLIC)
    endforeach()
endfunction()

# layer(<folder> [USES <layer>...] [EXCLUDE <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
# The layer's object library, made of the sources in its folder and below it but those that EXCLUDE matches. It sees
# its own folder and all that the layers it USES see.
function(layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCLUDE" "USES;PUBLIC;PRIVATE")
    string(REPLACE / _ target ${folder})
    set(seen ${folder})
    set(below_targets "")
    foreach(used IN LISTS layer_USES)
        string(REPLACE / _ below ${used})
        get_property(sees TARGET ${below} PROPERTY ZELVORIN_SEES)
        list(APPEND seen ${sees})
        list(APPEND below_targets ${below})
    endforeach()
    list(REMOVE_DUPLICATES seen)
    view(${target} ${seen})
    set(view ${PROJECT_BINARY_DIR}/views/${target})

    sources_in(sources ${PROJECT_SOURCE_DIR}/${folder})
    if(layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
    endif()
    if(sources)
        add_library(${target} OBJECT ${sources})
        target_include_directories(${target} PRIVATE ${view})
        target_link_libraries(${target} PUBLIC ${below_targets} ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
        set_property(GLOBAL APPEND PROPERTY ZELVORIN_LAYERS ${target})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${below_targets} ${layer_PUBLIC})
    endif()
    set_property(TARGET ${target} PROPERTY ZELVORIN_SEES ${seen})
    set_property(TARGET ${target} PROPERTY ZELVORIN_VIEW ${view})
    list(JOIN seen " " shown)
    set_property(GLOBAL APPEND PROPERTY ZELVORIN_SEEN_BY "${folder}: ${shown}")
    check_headers(${target}_headers ${view} ${PROJECT_SOURCE_DIR}/${folder} EXCLUDE "${layer_EXCLUDE}"
        LIBRARIES ${below_targets} ${layer_PUBLIC} ${layer_PRIVATE})
endfunction()

# write_views(<file>): the table of what each layer sees, for tools/check_includes.cmake.
function(write_views file)
    get_property(table GLOBAL PROPERTY ZELVORIN_SEEN_BY)
    list(JOIN table "\n" table)
    file(CONFIGURE OUTPUT ${file} CONTENT "${table}\n")
endfunction()
