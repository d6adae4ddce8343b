#include "window/tile_widget.h"

#include <QPainter>

#include "window/fonts.h"
#include "window/layout.h"
#include "window/widgets.h"

namespace window {

namespace {

constexpr int CaptionPixels = 13;
// Where a tile picture's top-left corner lies within the picture area.
constexpr QPoint PictureOrigin{60, 16};

}  // namespace

// The picture area comes last: made with the tile's looks, it takes them
// once instead of with every change.
TileWidget::TileWidget(QWidget* parent, int index) : QFrame(parent) {
    setObjectName(QStringLiteral("Tile%1").arg(index));
    const int column = index % drill::TileColumns;
    const int row = index / drill::TileColumns;
    setGeometry(column * Width + 1, row * Height + 1, Width, Height);
    MakeRaisedPanel(*this);
    setFont(ToQFont(FontStyle{.PixelSize = CaptionPixels}));
    SetPaletteColour(*this, QPalette::WindowText, ToQColor(drill::Colour::Navy));
    pictureArea_ = new PictureView(this, PictureOrigin);
    pictureArea_->setGeometry(1, 1, Width - 2, Height - 2);
}

void TileWidget::Draw(const drill::Tile& tile, const QImage& vesk, const QImage& veskx) {
    FillWith(*this, ToQColor(tile.Colour));
    caption_ = QString::fromStdString(tile.Caption);
    pictureArea_->setVisible(tile.ViewShown);
    switch (tile.Picture) {
        case drill::TilePicture::Vesk: pictureArea_->SetImage(vesk); break;
        case drill::TilePicture::Veskx: pictureArea_->SetImage(veskx); break;
        case drill::TilePicture::None: pictureArea_->SetImage(QImage()); break;
    }
    setVisible(tile.Shown);
    update();
}

void TileWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

}  // namespace window
