# Copies each file into `destination` at build time; the copies' paths go into `result`.
function(vornel_copy_files result destination)
    set(copies)
    foreach(source IN LISTS ARGN)
        get_filename_component(name ${source} NAME)
        set(copy ${destination}/${name})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copy}
            DEPENDS ${source}
            COMMENT "Copying ${name} to ${destination}")
        list(APPEND copies ${copy})
    endforeach()
    set(${result} ${copies} PARENT_SCOPE)
endfunction()
