#pragma once

#include <QtGlobal>

// The platform's system colours that the designed windows use, as config.ini
// stores them: the top bit set, then the colour's index.
namespace systemcolour {
inline constexpr qint32 windowBackground = qint32(0x80000005);
inline constexpr qint32 windowText = qint32(0x80000008);
inline constexpr qint32 buttonFace = qint32(0x8000000F);
inline constexpr qint32 buttonText = qint32(0x80000012);
} // namespace systemcolour
