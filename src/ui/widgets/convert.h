// Between the core's texts and colours and Qt's.
#pragma once

#include "model/colors.h"

#include <QColor>
#include <QStringList>

namespace quorrel {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

template <class TRange>
QStringList ToQStringList(const TRange& texts)
{
    QStringList list;
    for (const auto& text : texts)
        list.append(ToQString(text));
    return list;
}

inline QColor ToQColor(TColor color)
{
    return qRgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

} // namespace quorrel
