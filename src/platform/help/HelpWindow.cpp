#include "HelpWindow.h"

#include <fstream>
#include <iterator>

#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

namespace keskor::platform {

namespace {

QString Escaped(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// Reads at most one byte past the limit, so an oversized file is refused
// without reading all of it.
std::optional<std::string> ReadLimited(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content;
    char buffer[4096];
    while (content.size() <= help::kMaxFileSize && in.read(buffer, sizeof buffer), in.gcount() > 0)
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return content;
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
    setWindowTitle(QString::fromStdString(fallbackTitle_));
    resize(560, 380);
    QObject::connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < document_.topics.size())
            Render(document_.topics[static_cast<std::size_t>(row)]);
    });
}

void HelpWindow::SetFallbackTitle(const std::string &title)
{
    fallbackTitle_ = title;
    if (document_.title.empty())
        setWindowTitle(QString::fromStdString(fallbackTitle_));
}

bool HelpWindow::Load(const std::string &path)
{
    path_ = path;
    document_ = {};
    setWindowTitle(QString::fromStdString(fallbackTitle_));
    current_.reset();
    {
        const QSignalBlocker blocker(topics_);
        topics_->clear();
    }
    const std::optional<std::string> content = ReadLimited(path);
    if (!content) {
        ShowMessage("The help file " + path + " cannot be read.");
        return false;
    }
    help::ParseResult result = help::Parse(*content);
    if (const auto *error = std::get_if<help::ParseError>(&result)) {
        std::string where = error->line ? ", line " + std::to_string(error->line) : std::string();
        ShowMessage("The help file " + path + " cannot be shown (" + error->message + where + ").");
        return false;
    }
    document_ = std::move(std::get<help::Document>(result));
    if (!document_.title.empty())
        setWindowTitle(QString::fromStdString(document_.title));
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
