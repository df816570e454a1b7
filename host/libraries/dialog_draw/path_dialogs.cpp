#include "include/tevkor/dialog_draw.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/layer_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QThread>

#include <optional>

namespace {

// The folder a bitmap or surface is looked for first.
QString StartFolder(const std::u16string& path) {
    return path.empty() ? QString() : QString::fromStdU16String(path);
}

std::optional<std::u16string> AskPath(HostChoiceRequest::Kind kind, const std::u16string& shown) {
    HostChoiceRequest request{kind, nullptr, 0, shown};
    if (HostChoiceResponder responder = CurrentHostChoiceResponder()) {
        if (!responder(request))
            return std::nullopt;
        return request.path;
    }
    std::optional<std::u16string> chosen;
    const auto show = [&] {
        const QString file =
            QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), StartFolder(shown));
        if (!file.isEmpty())
            chosen = file.toStdU16String();
    };
    if (QApplication::instance() && QThread::currentThread() == QApplication::instance()->thread())
        show();
    else if (IGuiDispatcherService* service = GetGuiDispatcherService())
        service->InvokeSync(show, boost::source_location("path dialog", __LINE__, "AskPath"));
    return chosen;
}

template <class Block> bool EditPath(HostChoiceRequest::Kind kind, Block* block) {
    if (!block)
        return false;
    const std::optional<std::u16string> path = AskPath(kind, HostPathBlockText(block->path));
    // A path the block cannot hold whole is refused: a cut path would name another file.
    return path && SetHostPathBlockText(block->path, *path);
}

} // namespace

bool CallBitmapPathEdit(ArrayData*, SELECTBITMAP_t* block) {
    return EditPath(HostChoiceRequest::Kind::BitmapPath, block);
}

bool CallSurfaceEdit(ArrayData*, SELECTSURFACE_t* block, bool) {
    return EditPath(HostChoiceRequest::Kind::SurfacePath, block);
}
