# Installs the desktop entry with the program's whole path on its Exec line. The prefix is known only when installing,
# and a desktop may start the entry with a PATH that leaves out the prefix's bin, as ~/.local/bin often is.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/zelvorin")
# The desktop undoes the escapes of the entry's strings before it reads the quotes of the command, so a path with more
# than letters, digits and /._+- in it is quoted, and its backslashes escaped once more.
if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "\"${program}\"")
endif()
string(REPLACE "%" "%%" program "${program}")

file(READ "${CMAKE_CURRENT_LIST_DIR}/zelvorin.desktop" entry)
string(REGEX MATCH "\nExec=[^\n]*" exec_line "${entry}")
string(REPLACE "${exec_line}" "\nExec=${program}" entry "${entry}")

set(entry_file "$ENV{DESTDIR}${prefix}/share/applications/zelvorin.desktop")
message(STATUS "Installing: ${entry_file}")
file(WRITE "${entry_file}" "${entry}")
file(CHMOD "${entry_file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry_file}")
