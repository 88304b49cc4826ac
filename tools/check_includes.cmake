# Refuses an include by a relative path, such as "../widgets/Menu.h", in engine/, game/ and host/. A quoted include is
# looked up beside the file that holds it before anywhere else, and a path through ".." leaves a layer's view behind,
# so such an include would reach whatever it names, also above its layer. Naming every header from the top of the tree
# leaves the layers' views the only way to a header.
#
#     cmake -D ROOT=<source tree> -D STAMP=<file to touch once all is well> -P check_includes.cmake

set(relative "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\.?/")
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/engine/* ${ROOT}/game/* ${ROOT}/host/*)
list(FILTER files INCLUDE REGEX "\\.(h|hpp|cpp|inc)$")

set(refused "")
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} found REGEX "${relative}")
    if(NOT found)
        continue()
    endif()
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
endforeach()

if(refused)
    message(FATAL_ERROR "These includes name their header by a relative path:\n${refused}"
                        "Name each header from the top of the tree, as in #include \"engine/scene/Node.h\", so that "
                        "the engine's layers can refuse one that runs upward.")
endif()
file(TOUCH ${STAMP})
