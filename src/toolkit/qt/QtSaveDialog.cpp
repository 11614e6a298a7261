// The Qt side of the save dialog: Qt's own file dialog (the same on every
// desktop), modal over the owner, with the kinds of file as its type list.

#include <QFileDialog>
#include <QStringList>
#include <QTimer>

#include "toolkit/Dialogs.h"
#include "toolkit/backend/Factory.h"
#include "toolkit/qt/ModalHook.h"
#include "toolkit/qt/QtFont.h"

namespace vcl {

std::optional<TSaveChoice> backend::AskSaveFileName(FormPeer &owner, const TSaveRequest &request)
{
    if (request.types.empty())
        return std::nullopt;
    QFileDialog dialog(static_cast<QWidget *>(owner.Handle()), QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    AllowFallbacks(dialog);  // file and folder names hold any character
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    QStringList filters;
    for (const TFileType &type : request.types)
        filters.append(QString::fromStdString(type.description));
    dialog.setNameFilters(filters);
    const std::size_t first = request.typeIndex < request.types.size() ? request.typeIndex : 0;
    dialog.selectNameFilter(filters.at(static_cast<qsizetype>(first)));
    // A name typed without an extension gets the listed kind's, so that
    // the dialog asks before replacing the file that will be written.
    const auto suffixFor = [&request, &filters](const QString &filter) {
        const qsizetype index = filters.indexOf(filter);
        return index < 0 ? QString() : QString::fromStdString(request.types[static_cast<std::size_t>(index)].extension);
    };
    dialog.setDefaultSuffix(suffixFor(filters.at(static_cast<qsizetype>(first))));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &suffixFor](const QString &filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    QTimer::singleShot(0, &dialog, [&dialog] { NotifyModalShown(&dialog); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    return TSaveChoice{dialog.selectedFiles().constFirst().toStdString(),
                       chosen < 0 ? first : static_cast<std::size_t>(chosen)};
}

}  // namespace vcl
