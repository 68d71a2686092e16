#include "core/file_output.h"

#include "core/texts.h"

namespace korvel::core {

FileOutput::FileOutput(Platform& platform, CheckBox& enabled, Label& name, const std::string& title)
    : platform_(platform), enabled_(enabled), name_(name), title_(title) {}

void FileOutput::fail(const std::string& message, const std::string& reason) {
  file_.close();
  enabled_.setValue(0);
  platform_.showError(fillText(message, {name_.caption(), reason}), title_);
}

bool FileOutput::open(const std::string& columnsLine) {
  std::string reason;
  if (!file_.open(name_.caption(), reason)) {
    if (file_.heldElsewhere())
      fail(translate("core", "出力ファイル「%1」には他の推算が書き込み中です。\n%2"),
           translate(
               "core",
               "その推算が終わるのを待つか、別のファイルを選んでください。このファイルには何も書き込んでいません。"));
    else
      fail(translate("core", "出力ファイル「%1」を作成できません。\n%2"), reason);
    return false;
  }
  if (!file_.writeLine(title_, reason) || !file_.writeLine(columnsLine, reason)) {
    fail(translate("core", "出力ファイル「%1」に書き込めません。\n%2"), reason);
    return false;
  }
  return true;
}

bool FileOutput::writeLine(const std::string& line) {
  std::string reason;
  if (file_.writeLine(line, reason)) return true;
  fail(translate("core", "出力ファイル「%1」に書き込めません。書き込み済みの行は残っています。\n%2"), reason);
  return false;
}

void FileOutput::close() {
  std::string reason;
  if (!file_.close(reason)) fail(translate("core", "出力ファイル「%1」を正しく閉じられませんでした。\n%2"), reason);
}

void FileOutput::closeOnQuit() {
  std::string reason;
  if (!file_.close(reason))
    platform_.showError(
        fillText(translate("core", "出力ファイル「%1」を閉じられませんでした。\n%2"), {name_.caption(), reason}),
        title_);
}

std::optional<std::string> FileOutput::choose() {
  SaveFileRequest request;
  request.title = kFileDialogTitle;
  request.initialName = lastPath_.empty() ? std::string(kFileInitialName) : lastPath_;
  request.filters = {{translate("core", "Csv ﾌｧｲﾙ (*.csv)"), "*.csv"}, {translate("core", "Tsv ﾌｧｲﾙ(*.tsv)"), "*.tsv"}};
  std::optional<std::string> path = platform_.chooseSaveFile(request);
  if (!path || path->empty()) return std::nullopt;
  lastPath_ = *path;
  name_.setCaption(*path);
  return path;
}

}  // namespace korvel::core
