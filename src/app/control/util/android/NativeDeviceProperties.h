#pragma once
// The build properties the app reads, with their values for the whole run. DEVICE_PROPERTIES is
// the order in which a reader tries them against each line. Only OS_VERSION is used by the app.

#include <array>

#include "app/control/util/android/NativeDevicePropertiesData.h"

namespace vindel::control::util::android {

struct NativeDeviceProperties {
    NativeDeviceProperties() = delete;

    static inline NativeDevicePropertiesData OS_NAME{"net.bt.name", "OS_NAME"};
    static inline NativeDevicePropertiesData OS_VERSION{"ro.build.version.release", "OS_VERSION"};
    static inline NativeDevicePropertiesData OS_BUILD{"ro.build.display.id", "OS_BUILD"};
    static inline NativeDevicePropertiesData OS_SDK_VERSION{"ro.build.version.sdk", "OS_SDK_VERSION"};
    static inline NativeDevicePropertiesData OS_SDK_DESCRIPTION{"ro.build.description", "OS_SDK_DESCRIPTION"};
    static inline NativeDevicePropertiesData PRODUCT_MODEL{"ro.product.model", "PRODUCT_MODEL"};
    static inline NativeDevicePropertiesData PRODUCT_BRAND{"ro.product.brand", "PRODUCT_BRAND"};
    static inline NativeDevicePropertiesData PRODUCT_NAME{"ro.product.name", "PRODUCT_NAME"};
    static inline NativeDevicePropertiesData PRODUCT_VERSION{"ro.product.version", "PRODUCT_VERSION"};
    static inline NativeDevicePropertiesData PRODUCT_BOARD{"ro.product.board", "PRODUCT_BOARD"};
    static inline NativeDevicePropertiesData PRODUCT_CPU{"ro.product.cpu.abi", "PRODUCT_CPU"};
    static inline NativeDevicePropertiesData PRODUCT_MANUFACTURER{"ro.product.manufacturer", "PRODUCT_MANUFACTURER"};
    static inline NativeDevicePropertiesData OPENGLES_VERSION{"ro.opengles.version", "OPENGLES_VERSION"};
    static inline NativeDevicePropertiesData LCD_DENSITY{"ro.sf.lcd_density", "LCD_DENSITY"};
    static inline NativeDevicePropertiesData DALVIK_HEAPSIZE{"dalvik.vm.heapsize", "DALVIK_HEAPSIZE"};

    static inline const std::array<NativeDevicePropertiesData*, 15> DEVICE_PROPERTIES{
        &OS_NAME,        &OS_VERSION,    &OS_BUILD,        &OS_SDK_VERSION, &OS_SDK_DESCRIPTION,
        &PRODUCT_MODEL,  &PRODUCT_BRAND, &PRODUCT_NAME,    &PRODUCT_VERSION, &PRODUCT_BOARD,
        &PRODUCT_CPU,    &PRODUCT_MANUFACTURER, &OPENGLES_VERSION, &LCD_DENSITY, &DALVIK_HEAPSIZE,
    };

    // Every value back to none (tests).
    static void clearValues() {
        for (auto* record : DEVICE_PROPERTIES) record->setValue(std::nullopt);
    }
};

}  // namespace vindel::control::util::android
