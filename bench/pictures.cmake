# Start-up picture loading: the whole start-up list from the program's
# resources, and one close-up face through the JPEG decoder. Meant to be
# included from bench/CMakeLists.txt when the program is built with Qt.
find_package(benchmark REQUIRED)
add_executable(picture_load_bench ${CMAKE_CURRENT_LIST_DIR}/picture_load_bench.cpp)
target_link_libraries(picture_load_bench PRIVATE platform_draw resources benchmark::benchmark)
