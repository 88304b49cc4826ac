# Holds the includes of engine/, game/ and host/ to three rules, which the layers of the engine and the game rest on:
#
# - An include in a layer's folder names a header of what that layer sees: its own folder, the layers below it and, in
#   game/, the engine (VIEWS, the table that tools/views.cmake writes). The layer's view would not find another one
#   either, but the compiler says only that it is missing; this says which layer it is above.
# - No include names its header by a relative path, such as "../widgets/Menu.h". A quoted include is looked up beside
#   the file that holds it before anywhere else, and a path through ".." leaves a layer's view behind, so such an
#   include would reach whatever it names, also above its layer. Every header is named from the top of the tree.
# - A source that has a header of its own includes it first. The header is then compiled on its own, in the view of
#   the source's layer, so that the build needs to make no other source for it.
#
#     cmake -D ROOT=<source tree> -D VIEWS=<table of views> -D STAMP=<file to touch once all is well> \
#           -P check_includes.cmake

set(include "^[ \t]*#[ \t]*include")
set(relative "${include}[ \t]*[\"<]([^\">]*/)?\\.\\.?/")
set(ofTheTree "${include}[ \t]*[\"<]((engine|game)/[^\">]*)[\">]")
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/engine/* ${ROOT}/game/* ${ROOT}/host/*)
list(FILTER files INCLUDE REGEX "\\.(h|hpp|cpp|inc)$")

# Each line of the table is a layer's folder, a colon and the folders that it sees.
file(STRINGS ${VIEWS} views)
set(layers "")
foreach(view IN LISTS views)
    string(REGEX MATCH "^([^:]+): (.*)$" view "${view}")
    list(APPEND layers ${CMAKE_MATCH_1})
    string(REPLACE " " ";" sees_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# The lines that the file holds, each as "<file>:<number>: <line>", where the number is that of the first line alike.
function(lines_at result file text)
    set(placed "")
    foreach(line IN LISTS ARGN)
        string(FIND "${text}" "${line}" at)
        string(SUBSTRING "${text}" 0 ${at} before)
        string(REGEX MATCHALL "\n" breaks "${before}")
        list(LENGTH breaks number)
        math(EXPR number "${number} + 1")
        string(STRIP "${line}" line)
        list(APPEND placed "${file}:${number}: ${line}")
    endforeach()
    set(${result} ${placed} PARENT_SCOPE)
endfunction()

set(refused "")
set(upward "")
set(late "")
foreach(file IN LISTS files)
    file(READ ${ROOT}/${file} text)
    file(STRINGS ${ROOT}/${file} found REGEX "${relative}")
    lines_at(found ${file} "${text}" ${found})
    foreach(line IN LISTS found)
        string(APPEND refused "  ${line}\n")
    endforeach()

    # The deepest layer whose folder holds the file: the web view's page program lies inside the web layer.
    set(layer "")
    foreach(candidate IN LISTS layers)
        string(LENGTH "${candidate}" length)
        string(LENGTH "${layer}" longest)
        if(file MATCHES "^${candidate}/" AND length GREATER longest)
            set(layer ${candidate})
        endif()
    endforeach()
    if(layer)
        file(STRINGS ${ROOT}/${file} found REGEX "${ofTheTree}")
        set(above "")
        foreach(line IN LISTS found)
            string(REGEX MATCH "${ofTheTree}" match "${line}")
            set(named ${CMAKE_MATCH_1})
            set(seen FALSE)
            foreach(folder IN LISTS sees_${layer})
                if(named MATCHES "^${folder}/")
                    set(seen TRUE)
                endif()
            endforeach()
            if(NOT seen)
                list(APPEND above "${line}")
            endif()
        endforeach()
        lines_at(above ${file} "${text}" ${above})
        list(JOIN sees_${layer} ", " shown)
        foreach(line IN LISTS above)
            string(APPEND upward "  ${line}: ${layer} sees only ${shown}\n")
        endforeach()
    endif()

    string(REGEX REPLACE "\\.cpp$" ".h" header ${file})
    if(NOT header STREQUAL file AND EXISTS ${ROOT}/${header})
        file(STRINGS ${ROOT}/${file} first REGEX "${include}" LIMIT_COUNT 1)
        string(STRIP "${first}" first)
        if(NOT first STREQUAL "#include \"${header}\"")
            string(APPEND late "  ${file}: ${first}\n")
        endif()
    endif()
endforeach()

set(errors "")
if(upward)
    string(APPEND errors "These includes run upward, out of what their layer sees:\n${upward}"
                         "Move what both sides need down into a layer that both of them see.\n")
endif()
if(refused)
    string(APPEND errors "These includes name their header by a relative path:\n${refused}"
                         "Name each header from the top of the tree, as in #include \"engine/scene/Node.h\", so that "
                         "the layers can refuse one that runs upward.\n")
endif()
if(late)
    string(APPEND errors "These sources include another header before their own:\n${late}"
                         "Include a source's own header first, so that it is compiled on its own.\n")
endif()
if(errors)
    message(FATAL_ERROR "${errors}")
endif()
file(TOUCH ${STAMP})
