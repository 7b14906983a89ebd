add_compile_options(-Wall -Wextra -Wpedantic)
if(TORVA_WERROR)
    add_compile_options(-Werror)
endif()

if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    add_compile_options(-mpopcnt)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT TORVA_SANITIZERS)
        # Left alone, GCC copies a board with a string instruction that is slow to start.
        add_compile_options(-mmemcpy-strategy=vector_loop:512:noalign,libcall:-1:noalign)
        # At fixed addresses, a table lookup is one instruction instead of two.
        add_compile_options(-fno-pie)
        add_link_options(-no-pie)
    endif()
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 wrongly sees overlapping copies in "text" + std::string, and with a profile, copies
    # beyond their ends too. Those are found when the whole program is linked.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow)
    add_link_options(-Wno-stringop-overflow)
endif()

if(TORVA_SANITIZERS)
    add_compile_options(-fsanitize=${TORVA_SANITIZERS} -fno-sanitize-recover=all -O1 -g1)
    add_link_options(-fsanitize=${TORVA_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS TORVA_SANITIZED)
endif()

# Guidance by a profile comes in two builds: one that records which branches the engine takes while
# it searches (record), made by scripts/record-profile, and then the real one, compiled with that
# record (use). Each names the record's files from its own directory down, so that both find them.
set(TORVA_PROFILE "" CACHE STRING "record or use a profile of the engine at work, or neither")
set(TORVA_PROFILE_DIR "${PROJECT_BINARY_DIR}/profile" CACHE PATH "Where that profile is kept")
# Written once a record is complete. Every file of the engine is compiled anew after a new one.
set(TORVA_PROFILE_RECORDED "${TORVA_PROFILE_DIR}/recorded")
if(TORVA_PROFILE AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(STATUS "The profile is for GCC, and this build goes without it")
    set(TORVA_PROFILE "")
elseif(TORVA_PROFILE STREQUAL "use" AND NOT EXISTS ${TORVA_PROFILE_RECORDED})
    message(STATUS "No profile is recorded in ${TORVA_PROFILE_DIR}, and this build goes without")
    set(TORVA_PROFILE "")
elseif(TORVA_PROFILE)
    set(profileFiles -fprofile-dir=${TORVA_PROFILE_DIR} -fprofile-prefix-path=${PROJECT_BINARY_DIR})
    if(TORVA_PROFILE STREQUAL "record")
        add_compile_options(-fprofile-generate -fprofile-update=prefer-atomic ${profileFiles})
        # The engine ends by _Exit, and writes its record itself: see endProcess.
        add_link_options(-fprofile-generate "LINKER:--undefined=__gcov_dump")
    elseif(TORVA_PROFILE STREQUAL "use")
        # What the record never reached is compiled as if there were none, and so is a function
        # changed since, with a warning.
        add_compile_options(-fprofile-use -fprofile-partial-training -Wno-missing-profile
                            -Wno-error=coverage-mismatch ${profileFiles})
        add_link_options(-fprofile-use -fprofile-partial-training)
    else()
        message(FATAL_ERROR "TORVA_PROFILE is record, use or empty, not ${TORVA_PROFILE}")
    endif()
endif()
# What this build does with a profile in the end, for scripts/record-profile.
set(TORVA_PROFILE_TAKEN "${TORVA_PROFILE}" CACHE INTERNAL "")

# The search calls across files at every node, and needs those calls inlined.
include(CheckIPOSupported)
check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE)
