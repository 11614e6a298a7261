#include "HelpWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

#include "HelpFileReader.h"

namespace keskor::platform {

namespace {

QString Escaped(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

}  // namespace

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window), topics_(new QListWidget(this)), text_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("keskorHelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(topics_, 1);
    layout->addWidget(text_, 3);
    text_->setOpenLinks(false);
    resize(560, 380);
    QObject::connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < document_.topics.size())
            Render(document_.topics[static_cast<std::size_t>(row)]);
    });
}

bool HelpWindow::Load(const std::string &path)
{
    path_ = path;
    document_ = {};
    current_.reset();
    {
        const QSignalBlocker blocker(topics_);
        topics_->clear();
    }
    help::ParseResult result = help::ReadHelpFile(path);
    if (const auto *error = std::get_if<help::ParseError>(&result)) {
        std::string where = error->line ? ", line " + std::to_string(error->line) : std::string();
        ShowMessage("The help file " + path + " cannot be shown (" + error->message + where + ").");
        return false;
    }
    document_ = std::move(std::get<help::Document>(result));
    setWindowTitle(QString::fromStdString(document_.title.empty() ? std::string("Help") : document_.title));
    const QSignalBlocker blocker(topics_);
    for (const help::Topic &topic : document_.topics)
        topics_->addItem(QString::fromUtf8(topic.title.data(), static_cast<qsizetype>(topic.title.size())));
    return true;
}

bool HelpWindow::ShowTopic(std::uint32_t context)
{
    for (std::size_t i = 0; i < document_.topics.size(); ++i) {
        if (document_.topics[i].context == context) {
            const QSignalBlocker blocker(topics_);
            topics_->setCurrentRow(static_cast<int>(i));
            Render(document_.topics[i]);
            return true;
        }
    }
    ShowMessage("The help file " + path_ + " has no topic with context number " + std::to_string(context) + ".");
    return false;
}

bool HelpWindow::ShowFirstTopic()
{
    if (document_.topics.empty()) {
        ShowMessage("The help file " + path_ + " has no topics.");
        return false;
    }
    return ShowTopic(document_.topics.front().context);
}

void HelpWindow::ShowMessage(const std::string &message)
{
    current_.reset();
    message_ = message;
    text_->setHtml(QStringLiteral("<p>%1</p>").arg(Escaped(message)));
}

std::string HelpWindow::Text() const
{
    return text_->toPlainText().toStdString();
}

void HelpWindow::Render(const help::Topic &topic)
{
    current_ = topic.context;
    message_.clear();
    QString html = QStringLiteral("<h3>%1</h3>").arg(Escaped(topic.title));
    bool inList = false;
    for (const help::Block &block : topic.blocks) {
        const bool bullet = block.kind == help::Block::Kind::Bullet;
        if (bullet != inList)
            html += bullet ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
        inList = bullet;
        html += bullet ? QStringLiteral("<li>%1</li>").arg(Escaped(block.text))
                       : QStringLiteral("<p>%1</p>").arg(Escaped(block.text));
    }
    if (inList)
        html += QStringLiteral("</ul>");
    text_->setHtml(html);
}

}  // namespace keskor::platform
