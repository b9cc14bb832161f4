// Records with the layouts of the system's WINDOWPLACEMENT and MONITORINFO, so
// the Windows backend can pass them to the system as they are.
#pragma once

#include <cstdint>

namespace tanzo {

struct yerlesim {
    std::uint32_t Length = 44;
    std::uint32_t Flags = 0;
    std::uint32_t ShowCmd = 0;
    std::int32_t MinX = 0, MinY = 0;
    std::int32_t MaxX = 0, MaxY = 0;
    std::int32_t L = 0, T = 0, R = 0, B = 0;
};
static_assert(sizeof(yerlesim) == 44);

struct monitor {
    std::uint32_t Size = 40;
    std::int32_t ML = 0, MT = 0, MR = 0, MB = 0;
    std::int32_t WL = 0, WT = 0, WR = 0, WB = 0;
    std::uint32_t Flags = 0;
};
static_assert(sizeof(monitor) == 40);

// ShowCmd values the program reads and writes.
inline constexpr std::uint32_t kGosterNormal = 1;     // SW_SHOWNORMAL
inline constexpr std::uint32_t kGosterKucuk = 2;      // SW_SHOWMINIMIZED
inline constexpr std::uint32_t kGosterBuyuk = 3;      // SW_SHOWMAXIMIZED

}  // namespace tanzo
