# The experiment-area redraw with 40 components on the image canvases.
# Meant to be included from bench/CMakeLists.txt when the program is built with Qt.
find_package(benchmark REQUIRED)
add_executable(redraw_bench ${CMAKE_CURRENT_LIST_DIR}/redraw_bench.cpp
                            ${PROJECT_SOURCE_DIR}/experiment_view/tools/bench_scene.cpp)
target_link_libraries(redraw_bench PRIVATE experiment_view platform_draw $<TARGET_NAME_IF_EXISTS:resources>
                                           benchmark::benchmark)
