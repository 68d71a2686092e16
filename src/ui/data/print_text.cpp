#include "ui/data/print_text.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "core/platform.h"
#include "ui/data/data_window.h"
#include "ui/qt_platform.h"

namespace korvel::ui {

namespace {

// The paper keeps at least this much white around the text, in millimetres.
constexpr qreal kLeastMargin = 12.0;

// Below this the printout is no longer readable; longer lines are cut at
// the right edge of the paper instead.
constexpr qreal kSmallestPoints = 5.0;

QStringList linesOf(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = s.split(QLatin1Char('\n'));
  // The last line end closes the last line; it does not open another.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

}  // namespace

void installPrinting(QtPlatform& platform) {
  platform.printer = [](const std::string& title, const std::string& text, std::string& reason) {
    return printPlainText(title, text, reason);
  };
  platform.pdfPrinter = [](const std::string& title, const std::string& text, const std::string& path,
                           std::string& reason) {
    return printPlainText(title, text, reason, QString::fromStdString(path));
  };
}

namespace {

// The printer of a job: the default one, or a PDF file. Nothing, with the
// reason, when there is no printer.
std::unique_ptr<QPrinter> openPrinter(const std::string& title, const QString& pdfPath, QString& where,
                                      std::string& reason) {
  std::unique_ptr<QPrinter> printer;
  if (pdfPath.isEmpty()) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      reason = QCoreApplication::translate(
                   "Printing", "プリンタが設定されていません。プリンタを設定してから、もう一度印刷してください。")
                   .toStdString();
      return nullptr;
    }
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    where = QCoreApplication::translate("Printing", "プリンタ「%1」").arg(info.printerName());
  } else {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath);
    where = QCoreApplication::translate("Printing", "ファイル「%1」").arg(pdfPath);
  }
  printer->setDocName(QString::fromStdString(title));
  // The printer's own margins, where they are wider than the least margin.
  QMarginsF margins = printer->pageLayout().margins(QPageLayout::Millimeter);
  margins = QMarginsF(std::max(margins.left(), kLeastMargin), std::max(margins.top(), kLeastMargin),
                      std::max(margins.right(), kLeastMargin), std::max(margins.bottom(), kLeastMargin));
  printer->setPageMargins(margins, QPageLayout::Millimeter);
  printer->setCreator(QStringLiteral("Korvel"));
  return printer;
}

// Runs `paint` on the printer and ends the job.
bool runJob(QPrinter& printer, const QString& where, std::string& reason,
            const std::function<bool(QPainter&, QPrinter&)>& paint) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    reason = QCoreApplication::translate("Printing", "%1に印刷できません。").arg(where).toStdString();
    return false;
  }
  bool ok = paint(painter, printer);
  // The end of the job sends it to the printer.
  ok = painter.end() && ok;
  if (!ok || printer.printerState() == QPrinter::Error) {
    reason = QCoreApplication::translate("Printing", "%1への印刷が途中で失敗しました。").arg(where).toStdString();
    return false;
  }
  return true;
}

}  // namespace

bool printPages(const std::string& title, std::string& reason, const QString& pdfPath,
                QPageLayout::Orientation orientation, const std::function<bool(QPainter&, QPrinter&)>& paint) {
  QString where;
  const std::unique_ptr<QPrinter> printer = openPrinter(title, pdfPath, where, reason);
  if (!printer) return false;
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(orientation);
  return runJob(*printer, where, reason, paint);
}

bool printPlainText(const std::string& title, const std::string& text, std::string& reason, const QString& pdfPath) {
  QString where;
  const std::unique_ptr<QPrinter> printer = openPrinter(title, pdfPath, where, reason);
  if (!printer) return false;
  return runJob(*printer, where, reason, [&text](QPainter& painter, QPrinter& page) {
    // The painter's origin is the top left of the printable area.
    const QRectF area = page.pageRect(QPrinter::DevicePixel);
    const QStringList lines = linesOf(text);

    // The longest line fits the width of the paper, in a smaller size if need be.
    QFont font = listFont();
    qreal widest = 0;
    {
      const QFontMetricsF metrics(font, &page);
      for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    if (widest > area.width())
      font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() * area.width() / widest * 0.99));
    painter.setFont(font);
    const QFontMetricsF metrics(font, &page);
    const qreal lineHeight = metrics.lineSpacing();
    const int linesPerPage = std::max(1, static_cast<int>(area.height() / lineHeight));

    bool ok = true;
    for (int i = 0; i < lines.size() && ok; ++i) {
      const int row = i % linesPerPage;
      if (row == 0 && i > 0) ok = page.newPage();
      if (ok) painter.drawText(QPointF(0, row * lineHeight + metrics.ascent()), lines[i]);
    }
    return ok;
  });
}

void printOrOfferPdf(core::Platform& platform, const QString& windowTitle, const QString& dialogTitle,
                     const QString& initialName, const PrintJob& print) {
  std::string reason;
  if (print(QString(), reason)) return;
  const auto say = [](const char* text) { return QCoreApplication::translate("PrintText", text); };
  // Without a printer the page can still be kept: as a PDF file.
  if (!platform.askYesNo(
          say(QT_TRANSLATE_NOOP("PrintText", "印刷できませんでした。\n%1\n\nかわりに PDF ファイルとして保存しますか ?"))
              .arg(QString::fromStdString(reason))
              .toStdString(),
          windowTitle.toStdString()))
    return;
  core::SaveFileRequest request;
  request.title = dialogTitle.toStdString();
  request.initialName = initialName.toStdString();
  request.filters = {{say(QT_TRANSLATE_NOOP("PrintText", "PDF ファイル (*.pdf)")).toStdString(), "*.pdf"}};
  std::optional<std::string> path = platform.chooseSaveFile(request);
  if (!path || path->empty()) return;
  // A name given without a type gets the PDF one.
  const auto slash = path->rfind('/');
  if (path->find('.', slash == std::string::npos ? 0 : slash + 1) == std::string::npos) *path += ".pdf";
  if (!print(QString::fromStdString(*path), reason))
    platform.showError(say(QT_TRANSLATE_NOOP("PrintText", "PDF ファイル「%1」に保存できませんでした。\n%2"))
                           .arg(QString::fromStdString(*path), QString::fromStdString(reason))
                           .toStdString(),
                       windowTitle.toStdString());
}

}  // namespace korvel::ui
