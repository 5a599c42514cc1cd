// Draws the program icon: a Keno ticket of 4 x 4 numbers, five of them drawn (red), on a blue
// rounded square. One design, written as a scalable SVG and as PNGs with an alpha channel at the
// sizes the icon theme asks for:
//   makeicon DIR
// writes DIR/lucenta-canada.svg and DIR/<N>x<N>/lucenta-canada.png for N in 16 32 48 64 128 256,
// and DIR/lucenta-canada.ico, the Windows icon holding those PNGs.
// The committed data/icons/ were made with this tool; its output is deterministic.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {
// The design on a 256-unit square.
constexpr double kDesign = 256;
constexpr double kCardInset = 12;
constexpr double kCardRadius = 40;
constexpr double kStep = 52;
constexpr double kFirst = 50;
constexpr double kBallRadius = 21;
constexpr bool kDrawn[16] = {true,  false, false, true,  false, true,  false, false,
                             false, false, true,  false, false, false, false, true};
const QColor kBlueTop(0x2b, 0x6c, 0xc4);
const QColor kBlueBottom(0x17, 0x3f, 0x7a);
const QColor kRed(0xd8, 0x1e, 0x2c);
const QColor kWhite(0xf4, 0xf4, 0xf0);

QPointF ballCentre(int i)
{
    return {kFirst + (i % 4) * kStep, kFirst + (i / 4) * kStep};
}

QColor ballColour(int i)
{
    return kDrawn[i] ? kRed : kWhite;
}

QImage drawPng(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kDesign, size / kDesign);

    QPainterPath card;
    card.addRoundedRect(QRectF(kCardInset, kCardInset, kDesign - 2 * kCardInset, kDesign - 2 * kCardInset),
                        kCardRadius, kCardRadius);
    QLinearGradient blue(0, 0, 0, kDesign);
    blue.setColorAt(0, kBlueTop);
    blue.setColorAt(1, kBlueBottom);
    painter.fillPath(card, blue);

    for (int i = 0; i < 16; ++i) {
        const QPointF centre = ballCentre(i);
        QRadialGradient ball(centre - QPointF(6, 6), 24);
        ball.setColorAt(0, ballColour(i).lighter(135));
        ball.setColorAt(1, ballColour(i));
        painter.setPen(QPen(QColor(0, 0, 0, 60), 2));
        painter.setBrush(ball);
        painter.drawEllipse(centre, kBallRadius, kBallRadius);
    }
    painter.end();
    return image;
}

QString svg()
{
    QString text;
    QTextStream out(&text);
    const auto hex = [](const QColor &c) { return c.name(QColor::HexRgb); };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"card\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"256\" "
           "gradientUnits=\"userSpaceOnUse\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << hex(kBlueTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << hex(kBlueBottom) << "\"/>\n"
        << "    </linearGradient>\n";
    for (const bool drawn : {true, false}) {
        const QColor base = drawn ? kRed : kWhite;
        out << "    <radialGradient id=\"" << (drawn ? "drawn" : "open")
            << "\" cx=\"0.36\" cy=\"0.36\" r=\"0.57\">\n"
            << "      <stop offset=\"0\" stop-color=\"" << hex(base.lighter(135)) << "\"/>\n"
            << "      <stop offset=\"1\" stop-color=\"" << hex(base) << "\"/>\n"
            << "    </radialGradient>\n";
    }
    out << "  </defs>\n"
        << "  <rect x=\"" << kCardInset << "\" y=\"" << kCardInset << "\" width=\""
        << kDesign - 2 * kCardInset << "\" height=\"" << kDesign - 2 * kCardInset << "\" rx=\"" << kCardRadius
        << "\" fill=\"url(#card)\"/>\n";
    for (int i = 0; i < 16; ++i) {
        const QPointF centre = ballCentre(i);
        out << "  <circle cx=\"" << centre.x() << "\" cy=\"" << centre.y() << "\" r=\"" << kBallRadius
            << "\" fill=\"url(#" << (kDrawn[i] ? "drawn" : "open")
            << ")\" stroke=\"#000000\" stroke-opacity=\"0.235\" stroke-width=\"2\"/>\n";
    }
    out << "</svg>\n";
    return text;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QFile scalable(dir.filePath(QStringLiteral("lucenta-canada.svg")));
    if (!dir.mkpath(QStringLiteral(".")) || !scalable.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        scalable.write(svg().toUtf8()) < 0 || !scalable.flush())
        return 1;
    QList<QByteArray> pngs;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1").arg(size);
        const QString path = dir.filePath(folder + QStringLiteral("/lucenta-canada.png"));
        if (!dir.mkpath(folder) || !drawPng(size).save(path, "PNG"))
            return 1;
        QFile png(path);
        if (!png.open(QIODevice::ReadOnly))
            return 1;
        pngs.append(png.readAll());
    }
    // An ICO file may hold PNG images as they are (Windows Vista and later): a header, one
    // directory entry per image (a width and height of 256 are written as 0), then the images.
    QByteArray ico;
    const auto le16 = [&](int v) { ico.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    const auto le32 = [&](qint64 v) {
        le16(int(v & 0xffff));
        le16(int((v >> 16) & 0xffff));
    };
    le16(0);
    le16(1);
    le16(int(pngs.size()));
    qint64 offset = 6 + 16 * pngs.size();
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        ico.append(char(sizes[i] % 256)).append(char(sizes[i] % 256)).append(char(0)).append(char(0));
        le16(1);  // colour planes
        le16(32); // bits per pixel
        le32(pngs[i].size());
        le32(offset);
        offset += pngs[i].size();
    }
    for (const QByteArray &png : std::as_const(pngs))
        ico.append(png);
    QFile icon(dir.filePath(QStringLiteral("lucenta-canada.ico")));
    if (!icon.open(QIODevice::WriteOnly | QIODevice::Truncate) || icon.write(ico) != ico.size() ||
        !icon.flush())
        return 1;
    return 0;
}
