// Draws the program icon "lucenta-canada.png": a Keno ticket of 4 x 4 numbers, five of them
// drawn (red), on a blue rounded square, at 256 x 256 pixels with an alpha channel.
//   makeicon data/lucenta-canada.png
// The committed data/lucenta-canada.png was made with this tool; it is deterministic.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon FILE.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    constexpr int kSize = 256;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath card;
    card.addRoundedRect(QRectF(12, 12, kSize - 24, kSize - 24), 40, 40);
    QLinearGradient blue(0, 0, 0, kSize);
    blue.setColorAt(0, QColor(0x2b, 0x6c, 0xc4));
    blue.setColorAt(1, QColor(0x17, 0x3f, 0x7a));
    painter.fillPath(card, blue);

    // Sixteen balls; the drawn ones red, the others white.
    constexpr bool kDrawn[16] = {true,  false, false, true,  false, true,  false, false,
                                 false, false, true,  false, false, false, false, true};
    constexpr double kStep = 52;
    constexpr double kFirst = 50;
    for (int i = 0; i < 16; ++i) {
        const QPointF centre(kFirst + (i % 4) * kStep, kFirst + (i / 4) * kStep);
        QRadialGradient ball(centre - QPointF(6, 6), 24);
        const QColor base = kDrawn[i] ? QColor(0xd8, 0x1e, 0x2c) : QColor(0xf4, 0xf4, 0xf0);
        ball.setColorAt(0, base.lighter(135));
        ball.setColorAt(1, base);
        painter.setPen(QPen(QColor(0, 0, 0, 60), 2));
        painter.setBrush(ball);
        painter.drawEllipse(centre, 21, 21);
    }
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
