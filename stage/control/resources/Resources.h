#pragma once
// The module's pictures, drawn from the vector sources in the resource file at their fixed
// sizes: bitmap 1 (toolbox), 201 (title picture), 202 (the cast), icon 1.

#include <QIcon>
#include <QImage>

namespace kinemo::resources {

inline constexpr int kTitleWidth = 384;  // bitmap 201
inline constexpr int kTitleHeight = 171;
inline constexpr int kFiguresWidth = 191;  // bitmap 202
inline constexpr int kFiguresHeight = 69;
inline constexpr int kToolboxWidth = 16;  // bitmap 1
inline constexpr int kToolboxHeight = 15;

const QImage& TitlePicture();
const QImage& FiguresPicture();
const QImage& ToolboxPicture();
QIcon ControlIcon();

}  // namespace kinemo::resources
