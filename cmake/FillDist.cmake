# Makes DIST a folder that is ready to run, from the files ENGINE, CONFIG and BOOK.

# A hidden file remembers what was last put there. Whatever differs from that is the user's.
function(install_unless_edited source)
    cmake_path(GET source FILENAME name)
    set(target ${DIST}/${name})
    set(stamp ${DIST}/.${name}.sha256)
    if(EXISTS ${target})
        file(SHA256 ${target} present)
        set(installed "")
        if(EXISTS ${stamp})
            file(READ ${stamp} installed)
        endif()
        if(NOT present STREQUAL installed)
            message(STATUS "Keeping your ${target}")
            return()
        endif()
    endif()
    file(COPY_FILE ${source} ${target})
    # A copy takes the mode of its source, which may be read-only, and the user edits these files.
    file(CHMOD ${target} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(SHA256 ${target} installed)
    file(WRITE ${stamp} ${installed})
endfunction()

file(MAKE_DIRECTORY ${DIST})
install_unless_edited(${CONFIG})
install_unless_edited(${BOOK})

# Renaming works even while the old engine is running.
file(COPY_FILE ${ENGINE} ${DIST}/.torva.new)
file(RENAME ${DIST}/.torva.new ${DIST}/torva)
