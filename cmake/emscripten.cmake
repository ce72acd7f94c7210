# Building for browsers with Debian's Emscripten (package emscripten, em++ 3.1.6), and running
# what it builds under Node: cmake --preset web, or -DCMAKE_TOOLCHAIN_FILE=this.

# em++ runs Node scripts that take their modules (acorn...) from Debian's Node folder. Node finds
# them there only when it is Debian's own: with another Node first on the PATH, linking fails
# with "Cannot find module 'acorn'" unless NODE_PATH names the folder. So every run of em++ and
# emcc has it: the configure step's through the environment, the build's through a launcher.
set(ARDOISINE_EMSCRIPTEN_NODE_PATH /usr/share/nodejs)
set(ENV{NODE_PATH} ${ARDOISINE_EMSCRIPTEN_NODE_PATH})
set(CMAKE_C_COMPILER /usr/bin/emcc)
set(CMAKE_CXX_COMPILER /usr/bin/em++)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(ARDOISINE_EMSCRIPTEN_LAUNCHER
    ${CMAKE_COMMAND} -E env NODE_PATH=${ARDOISINE_EMSCRIPTEN_NODE_PATH}
)
foreach(Language IN ITEMS C CXX)
    set(CMAKE_${Language}_COMPILER_LAUNCHER ${ARDOISINE_EMSCRIPTEN_LAUNCHER})
    set(CMAKE_${Language}_LINKER_LAUNCHER ${ARDOISINE_EMSCRIPTEN_LAUNCHER})
endforeach()

# C++ exceptions are off by default in WebAssembly: a std::bad_alloc or a conversion error would
# abort the page instead of reaching the handler that shows its message. WebAssembly's own
# exceptions carry them: Emscripten's older kind routes every call that may throw through
# JavaScript, which made the smallest searches twice as slow. The search copies its records in
# blocks that 128-bit vectors move in half the instructions. Browsers have run both since 2023;
# one that cannot compile the module keeps the page's one-line explanation. All must be on both
# when compiling and when linking. The memory grows as a search needs it: the heaviest input
# holds 175,873 records.
set(ARDOISINE_WASM_FEATURES "-fwasm-exceptions -msimd128")
set(CMAKE_C_FLAGS_INIT ${ARDOISINE_WASM_FEATURES})
set(CMAKE_CXX_FLAGS_INIT ${ARDOISINE_WASM_FEATURES})
set(CMAKE_EXE_LINKER_FLAGS_INIT "${ARDOISINE_WASM_FEATURES} -sALLOW_MEMORY_GROWTH=1")

# What is built here runs under the Node that Emscripten itself runs (Debian's), whichever Node
# comes first on the PATH: the listing of the tests and the tests themselves.
execute_process(COMMAND /usr/bin/em-config NODE_JS
    OUTPUT_VARIABLE ARDOISINE_NODE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY
)
# It prints a Python list: ['/usr/bin/node'], with any arguments Node takes after the program.
string(REGEX REPLACE "[]['\"]" "" ARDOISINE_NODE "${ARDOISINE_NODE}")
string(REPLACE ", " ";" ARDOISINE_NODE "${ARDOISINE_NODE}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${ARDOISINE_NODE})
