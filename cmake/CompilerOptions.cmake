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
    # GCC 12 wrongly sees overlapping copies in "text" + std::string.
    add_compile_options(-Wno-restrict)
endif()

if(TORVA_SANITIZERS)
    add_compile_options(-fsanitize=${TORVA_SANITIZERS} -fno-sanitize-recover=all -O1 -g1)
    add_link_options(-fsanitize=${TORVA_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS TORVA_SANITIZED)
endif()

# The search calls across files at every node, and needs those calls inlined.
include(CheckIPOSupported)
check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE)
