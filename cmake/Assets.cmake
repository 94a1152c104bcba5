# The bake is a project of its own, always optimised. It writes into the release build's folder and
# every other build links to that, so the art is made once however many builds there are.

set(TRIMVALE_PREBAKED_ASSETS "$ENV{TRIMVALE_PREBAKED_ASSETS}" CACHE PATH
    "An asset folder to use as it is, in place of baking one")

if(TRIMVALE_PREBAKED_ASSETS)
    set(asset_dir ${TRIMVALE_PREBAKED_ASSETS})
    add_custom_target(baked_assets)
else()
    set(asset_dir ${PROJECT_SOURCE_DIR}/build/release/assets)
    set(bake_dir ${PROJECT_SOURCE_DIR}/build/bake)
    add_custom_target(baked_assets
        COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/tools/bake -B ${bake_dir} -G Ninja
                -DASSET_DIR=${asset_dir} --log-level=WARNING
        COMMAND ${CMAKE_COMMAND} --build ${bake_dir}
        COMMENT "Baking what has changed of the art and sound"
        USES_TERMINAL)
endif()

if(NOT asset_dir STREQUAL ${PROJECT_BINARY_DIR}/assets)
    file(CREATE_LINK ${asset_dir} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()
