// Printing a plain text, line by line, in the list's font.
#pragma once

#include <functional>
#include <string>

#include <QPageLayout>
#include <QString>

class QPainter;
class QPrinter;

namespace korvel::core {
class Platform;
}  // namespace korvel::core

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

// What a window prints: on the default printer (an empty path) or into
// the PDF file `pdfPath`; false with a Japanese `reason`.
using PrintJob = std::function<bool(const QString& pdfPath, std::string& reason)>;

// Prints on the default printer; when that fails, asks (in the window
// `windowTitle`) whether to keep it as a PDF file instead, offers
// `initialName` in the save dialog titled `dialogTitle`, gives a name
// without a type the PDF one, and tells when the file cannot be written.
void printOrOfferPdf(core::Platform& platform, const QString& windowTitle, const QString& dialogTitle,
                     const QString& initialName, const PrintJob& print);

// Lets the desktop platform print through printPlainText: on the default
// printer, and into a PDF file when the user asks for one instead.
void installPrinting(QtPlatform& platform);

}  // namespace korvel::ui
