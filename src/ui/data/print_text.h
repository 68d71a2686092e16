// Printing a plain text, line by line, in the list's font.
#pragma once

#include <functional>
#include <string>

#include <QPageLayout>
#include <QString>

class QPainter;
class QPrinter;

namespace korvel::ui {

class QtPlatform;

// Prints `text` (lines ended by CR LF or LF) as one job named `title` on the
// system's default printer, or into the PDF file `pdfPath` when one is given.
// The job ends (and goes to the printer) before this returns. False with a
// Japanese `reason` when there is no printer or the job failed.
bool printPlainText(const std::string& title, const std::string& text, std::string& reason,
                    const QString& pdfPath = {});

// Prints pages drawn by `paint` as one job named `title`, on the default
// printer or into the PDF file `pdfPath`, on A4 in the given orientation.
// `paint` draws every page with
// the painter's origin at the top left of the printable area, calling
// QPrinter::newPage() between pages, and returns false when a page fails.
// False with a Japanese `reason` as printPlainText.
bool printPages(const std::string& title, std::string& reason, const QString& pdfPath,
                QPageLayout::Orientation orientation, const std::function<bool(QPainter&, QPrinter&)>& paint);

// Lets the desktop platform print through printPlainText: on the default
// printer, and into a PDF file when the user asks for one instead.
void installPrinting(QtPlatform& platform);

}  // namespace korvel::ui
