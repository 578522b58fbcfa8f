set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The libraries that this build uses are headers only, so the host's copies serve. They are
# searched last, after the target's own C library.
set(CMAKE_CXX_FLAGS_INIT "-idirafter /usr/include -Wno-psabi")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
