#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

#include "drill/mosaic.h"

namespace window {

class PictureView;

// One of the 36 tiles over the photo: a raised panel in the tile's colour
// with its caption centred, and a picture area above the caption.
class TileWidget final : public QFrame {
    Q_OBJECT
public:
    static constexpr int Width = 242;
    static constexpr int Height = 74;

    TileWidget(QWidget* parent, int index);

    // Shows `tile` as the drill's state says; `vesk` and `veskx` are the two
    // tile pictures, of which at most one is painted in the picture area.
    void Draw(const drill::Tile& tile, const QImage& vesk, const QImage& veskx);

    const QString& Caption() const { return caption_; }
    const PictureView& PictureArea() const { return *pictureArea_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    PictureView* pictureArea_ = nullptr;
};

}  // namespace window
