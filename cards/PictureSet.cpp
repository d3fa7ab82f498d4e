/*
 * Paints the pictures in code, each a rounded box with its id written in it. HasPicture decides
 * which ids exist; any other gives an empty size and a null image.
 */
#include "cards/PictureSet.h"
#include <QPainter>
bool HasPicture(int id) { return (id >= 1 && id <= 54) || id == 400 || id == 1001 || id == 1002 || id == 2001 || id == 2002; }
QSize PictureSize(int id) { if (!HasPicture(id)) return {}; if (id == 1001 || id == 1002) return {32, 32}; return {71, 96}; }
QImage PaintPicture(int id, qreal dpr) {
  if (!HasPicture(id)) return {};
  // Allocated in device pixels, painted in logical ones: at a ratio of 2 a card has 142 by 192
  // pixels.
  QImage img(PictureSize(id) * dpr, QImage::Format_ARGB32_Premultiplied); img.setDevicePixelRatio(dpr); img.fill(Qt::transparent);
  QPainter p(&img); p.setRenderHint(QPainter::Antialiasing); p.setBrush(id == 1001 ? Qt::yellow : id == 1002 ? QColor(255,140,0) : Qt::white); p.setPen(Qt::black);
  p.drawRoundedRect(QRectF(0.5,0.5,PictureSize(id).width()-1,PictureSize(id).height()-1),5,5); p.drawText(QRect(3,2,40,20), QString::number(id)); return img; }
QPixmap PicturePixmap(int id, qreal dpr) { return QPixmap::fromImage(PaintPicture(id, dpr)); }
