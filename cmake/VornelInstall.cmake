# Install layout. The program finds its helper programs, its seller file and its
# template in the folder that holds the program file, as in the build's bin/.
# So it gets a folder of its own, <prefix>/lib/vornel-invoicing (the place
# Debian gives a package's private programs), and only a link to it goes on the
# PATH: the link resolves to that folder, which stays the program's folder.
#
# A program that the installed program runs goes into that folder with one line
# in its own CMakeLists.txt:
#     install(TARGETS NAME RUNTIME DESTINATION ${VORNEL_PROGRAM_DIR})
# The package's dependencies follow from the libraries it links; a package it
# needs without linking (a plugin, a program it starts) is added with
#     set_property(GLOBAL APPEND PROPERTY VORNEL_PACKAGE_DEPENDS PACKAGE)
include(GNUInstallDirs)
set(VORNEL_PROGRAM_DIR lib/vornel-invoicing)

# vornel_install_path_link(TARGET): a link in <prefix>/bin to TARGET's file in
# the program's folder, relative so that it holds under any prefix or DESTDIR.
function(vornel_install_path_link target)
    set(name $<TARGET_FILE_NAME:${target}>)
    file(RELATIVE_PATH to_folder /${CMAKE_INSTALL_BINDIR} /${VORNEL_PROGRAM_DIR})
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\")
        message(STATUS \"Installing: \${link} -> ${to_folder}/${name}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
        file(CREATE_LINK \"${to_folder}/${name}\" \"\${link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${name}\")")
endfunction()

# vornel_install_beside_program(FILE...): files the program reads beside itself
# and the user edits. They go into the configuration folder, where dpkg keeps
# the user's edits across upgrades, and the program's folder links to them.
# Which folder that is depends on the prefix, known only at install time
# (a package installs into /usr whatever prefix the build was configured for),
# so cmake/InstallBesideProgram.cmake works it out then.
function(vornel_install_beside_program)
    # Under /usr they land in /etc: the package marks them as conffiles.
    foreach(file IN LISTS ARGN)
        get_filename_component(name ${file} NAME)
        set_property(GLOBAL APPEND PROPERTY VORNEL_CONFFILES /etc/vornel-invoicing/${name})
    endforeach()
    install(CODE "
        set(VORNEL_BESIDE_PROGRAM \"${ARGN}\")
        set(VORNEL_PROGRAM_DIR \"${VORNEL_PROGRAM_DIR}\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallBesideProgram.cmake\")")
endfunction()
