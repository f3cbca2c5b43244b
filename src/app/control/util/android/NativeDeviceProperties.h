#pragma once
// The build properties the app reads, with the values one reader found. deviceProperties() is
// the order in which a reader tries them against each line. Only OS_VERSION is used by the app.

#include <array>

#include "app/control/util/android/NativeDevicePropertiesData.h"

namespace vindel::control::util::android {

struct NativeDeviceProperties {
    NativeDevicePropertiesData OS_NAME{"net.bt.name", "OS_NAME"};
    NativeDevicePropertiesData OS_VERSION{"ro.build.version.release", "OS_VERSION"};
    NativeDevicePropertiesData OS_BUILD{"ro.build.display.id", "OS_BUILD"};
    NativeDevicePropertiesData OS_SDK_VERSION{"ro.build.version.sdk", "OS_SDK_VERSION"};
    NativeDevicePropertiesData OS_SDK_DESCRIPTION{"ro.build.description", "OS_SDK_DESCRIPTION"};
    NativeDevicePropertiesData PRODUCT_MODEL{"ro.product.model", "PRODUCT_MODEL"};
    NativeDevicePropertiesData PRODUCT_BRAND{"ro.product.brand", "PRODUCT_BRAND"};
    NativeDevicePropertiesData PRODUCT_NAME{"ro.product.name", "PRODUCT_NAME"};
    NativeDevicePropertiesData PRODUCT_VERSION{"ro.product.version", "PRODUCT_VERSION"};
    NativeDevicePropertiesData PRODUCT_BOARD{"ro.product.board", "PRODUCT_BOARD"};
    NativeDevicePropertiesData PRODUCT_CPU{"ro.product.cpu.abi", "PRODUCT_CPU"};
    NativeDevicePropertiesData PRODUCT_MANUFACTURER{"ro.product.manufacturer", "PRODUCT_MANUFACTURER"};
    NativeDevicePropertiesData OPENGLES_VERSION{"ro.opengles.version", "OPENGLES_VERSION"};
    NativeDevicePropertiesData LCD_DENSITY{"ro.sf.lcd_density", "LCD_DENSITY"};
    NativeDevicePropertiesData DALVIK_HEAPSIZE{"dalvik.vm.heapsize", "DALVIK_HEAPSIZE"};

    std::array<NativeDevicePropertiesData*, 15> deviceProperties() {
        return {&OS_NAME,       &OS_VERSION,    &OS_BUILD,        &OS_SDK_VERSION,  &OS_SDK_DESCRIPTION,
                &PRODUCT_MODEL, &PRODUCT_BRAND, &PRODUCT_NAME,    &PRODUCT_VERSION, &PRODUCT_BOARD,
                &PRODUCT_CPU,   &PRODUCT_MANUFACTURER, &OPENGLES_VERSION, &LCD_DENSITY, &DALVIK_HEAPSIZE};
    }
};

}  // namespace vindel::control::util::android
