// Which machines composite their web views on the processor: only those whose
// every EGL device is Mesa's software renderer; a GPU beside it, or a device
// that says nothing, keeps WebKit's compositor.
#include "platform/gtk/cizim_aygiti.h"

#include <gtest/gtest.h>

namespace tanzo::platform {
namespace {

TEST(CizimAygiti, YalnizcaYazilimAygitlariVarsaIslemcideCizilir)
{
    const char* yazilim = "EGL_MESA_device_software EGL_EXT_device_drm_render_node";
    const char* gpu = "EGL_EXT_device_drm EGL_EXT_device_drm_render_node";
    const struct {
        std::vector<const char*> aygitlar;
        bool yalnizcaYazilim;
        const char* neden;
    } tablo[] = {
        {{yazilim}, true, "llvmpipe alone"},
        {{yazilim, yazilim}, true, "two software devices"},
        {{gpu, yazilim}, false, "a GPU beside the software renderer"},
        {{yazilim, gpu}, false, "a GPU after it"},
        {{}, false, "no device known"},
        {{yazilim, nullptr}, false, "a device without extensions"},
        {{"EGL_MESA_device_software_x"}, false, "a longer name is another extension"},
    };
    for (const auto& s : tablo) EXPECT_EQ(yalnizcaYazilimAygitlari(s.aygitlar), s.yalnizcaYazilim) << s.neden;
}

}  // namespace
}  // namespace tanzo::platform
