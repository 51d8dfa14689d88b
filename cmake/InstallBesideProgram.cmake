# Runs at install time (see vornel_install_beside_program): installs each file
# of VORNEL_BESIDE_PROGRAM into the configuration folder and links it into the
# program's folder. The configuration folder follows the GNU rule: /etc for
# the prefix /usr, <prefix>/etc otherwise.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(config_dir /etc/vornel-invoicing)
else()
    set(config_dir ${CMAKE_INSTALL_PREFIX}/etc/vornel-invoicing)
endif()
set(program_dir ${CMAKE_INSTALL_PREFIX}/${VORNEL_PROGRAM_DIR})

foreach(file IN LISTS VORNEL_BESIDE_PROGRAM)
    get_filename_component(name ${file} NAME)
    # A reinstall by hand keeps the user's edits; a package starts from an empty folder.
    if(EXISTS $ENV{DESTDIR}${config_dir}/${name})
        message(STATUS "Keeping: $ENV{DESTDIR}${config_dir}/${name} (the sample is ${file})")
    else()
        file(INSTALL ${file} DESTINATION ${config_dir})
    endif()
    # Absolute, since it leads from one top-level folder to another (Debian policy 10.5).
    message(STATUS "Installing: $ENV{DESTDIR}${program_dir}/${name} -> ${config_dir}/${name}")
    file(MAKE_DIRECTORY $ENV{DESTDIR}${program_dir})
    file(CREATE_LINK ${config_dir}/${name} $ENV{DESTDIR}${program_dir}/${name} SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${program_dir}/${name})
endforeach()
