# Holds the includes of engine/, game/ and host/ to two rules, which the engine's layers rest on:
#
# - No include names its header by a relative path, such as "../widgets/Menu.h". A quoted include is looked up beside
#   the file that holds it before anywhere else, and a path through ".." leaves a layer's view behind, so such an
#   include would reach whatever it names, also above its layer. Every header is named from the top of the tree.
# - A source that has a header of its own includes it first. The header is then compiled on its own, in the view of
#   the source's layer, so that the build needs to make no other source for it.
#
#     cmake -D ROOT=<source tree> -D STAMP=<file to touch once all is well> -P check_includes.cmake

set(include "^[ \t]*#[ \t]*include")
set(relative "${include}[ \t]*[\"<]([^\">]*/)?\\.\\.?/")
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/engine/* ${ROOT}/game/* ${ROOT}/host/*)
list(FILTER files INCLUDE REGEX "\\.(h|hpp|cpp|inc)$")

set(refused "")
set(late "")
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} found REGEX "${relative}")
    if(found)
        file(READ ${ROOT}/${file} text)
        foreach(line IN LISTS found)
            string(FIND "${text}" "${line}" at)
            string(SUBSTRING "${text}" 0 ${at} before)
            string(REGEX MATCHALL "\n" breaks "${before}")
            list(LENGTH breaks number)
            math(EXPR number "${number} + 1")
            string(STRIP "${line}" line)
            string(APPEND refused "  ${file}:${number}: ${line}\n")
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
if(refused)
    string(APPEND errors "These includes name their header by a relative path:\n${refused}"
                         "Name each header from the top of the tree, as in #include \"engine/scene/Node.h\", so that "
                         "the engine's layers can refuse one that runs upward.\n")
endif()
if(late)
    string(APPEND errors "These sources include another header before their own:\n${late}"
                         "Include a source's own header first, so that it is compiled on its own.\n")
endif()
if(errors)
    message(FATAL_ERROR "${errors}")
endif()
file(TOUCH ${STAMP})
