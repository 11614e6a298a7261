/*
 * Shows one help file at a time as a topic list beside the rendered text of one topic. Load
 * replaces the document and fills the list but renders nothing on success, so a caller follows it
 * with ShowTopic or ShowFirstTopic. A row chosen by the user and a topic chosen by code both end
 * in Render, while failures end in ShowMessage. These last two keep current_ and message_ in step
 * with what the text pane holds.
 */
#include "HelpWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "HelpFileReader.h"

namespace keskor::platform {

namespace {

// Messages carry file names and parser text, so characters such as < and & are escaped to appear
// as themselves in the HTML.
QString Escaped(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// The text with a break opportunity (a zero-width space) in every run of
// kLongestRun characters without one, so that no line is one endless word.
constexpr qsizetype kLongestRun = 80;

// A word of 200 characters gets a break before its 81st and its 161st character. A break that
// would fall before a low surrogate waits for the next character, so a surrogate pair is never
// split.
QString Breakable(const std::string &utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

}  // namespace

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window), topics_(new QListWidget(this)), text_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("keskorHelpWindow"));
    // Closing only hides the window, so an owner's later help request can find and reuse it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(topics_, 1);
    layout->addWidget(text_, 3);
    text_->setOpenLinks(false);
    setWindowTitle(QString::fromStdString(fallbackTitle_));
    resize(560, 380);
    // The row is -1 when the list has no current item, hence the range check before it is used as
    // an index into document_.topics. Rows and topics share the same order, which Load sets up.
    QObject::connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < document_.topics.size())
            Render(document_.topics[static_cast<std::size_t>(row)]);
    });
}

void HelpWindow::SetFallbackTitle(const std::string &title)
{
    fallbackTitle_ = title;
    // A loaded file's own title takes precedence; the new fallback is then only stored for the
    // next Load.
    if (document_.title.empty())
        setWindowTitle(QString::fromStdString(fallbackTitle_));
}

bool HelpWindow::Load(const std::string &path)
{
    // The old document, title and current topic are dropped before reading, so a failed load
    // leaves no topic of the previous file to be chosen.
    path_ = path;
    document_ = {};
    setWindowTitle(QString::fromStdString(fallbackTitle_));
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
    if (!document_.title.empty())
        setWindowTitle(QString::fromStdString(document_.title));
    // Filling the list must not count as choosing a topic, so row changes stay silent until the
    // function returns.
    const QSignalBlocker blocker(topics_);
    for (const help::Topic &topic : document_.topics)
        topics_->addItem(QString::fromUtf8(topic.title.data(), static_cast<qsizetype>(topic.title.size())));
    return true;
}

// If several topics share a context number, the first in file order is shown.
bool HelpWindow::ShowTopic(std::uint32_t context)
{
    for (std::size_t i = 0; i < document_.topics.size(); ++i) {
        if (document_.topics[i].context == context) {
            // The signal is blocked and Render called directly, because setCurrentRow reports
            // nothing when the row is already current, as it can be after a message replaced the
            // text. It also keeps a changed row from being rendered twice.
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
    // Takes out the zero-width spaces that Breakable put in, so that the result can be compared
    // with the file's text.
    return text_->toPlainText().remove(QChar(0x200B)).toStdString();
}

void HelpWindow::Render(const help::Topic &topic)
{
    current_ = topic.context;
    message_.clear();
    // Built block by block rather than from markup: Qt's lists and its line
    // breaking of very long words take time that grows with the square of
    // their size, which a large file would make the user wait for.
    QTextDocument *document = text_->document();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    // Groups all insertions into one edit, so the document reports its change once, at
    // endEditBlock.
    cursor.beginEditBlock();
    QTextCharFormat titleFormat;
    titleFormat.setFontWeight(QFont::Bold);
    titleFormat.setFontPointSize(text_->font().pointSizeF() * 1.3);
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(8);
    // A cleared document still has one empty block; the title takes that one, and the later blocks
    // are added after it.
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(Breakable(topic.title), titleFormat);

    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(6);
    QTextBlockFormat bullet = paragraph;
    bullet.setIndent(1);
    // The negative first-line indent is as wide as the bullet and its space, so wrapped lines
    // align with the text and not with the bullet.
    bullet.setTextIndent(-text_->fontMetrics().horizontalAdvance(QStringLiteral("\u2022 ")));
    bullet.setBottomMargin(2);
    // Blocks of one kind go in with one call: the separators between them
    // make the new blocks, each with the format of the first.
    QString run;
    for (std::size_t i = 0; i < topic.blocks.size(); ++i) {
        const bool isBullet = topic.blocks[i].kind == help::Block::Kind::Bullet;
        if (!run.isEmpty())
            run += QChar::ParagraphSeparator;
        if (isBullet)
            run += QStringLiteral("\u2022 ");
        run += Breakable(topic.blocks[i].text);
        // A run ends at the last block or before a change of kind: paragraph, paragraph, bullet
        // gives two insertions, the first holding both paragraphs.
        if (i + 1 == topic.blocks.size() || topic.blocks[i + 1].kind != topic.blocks[i].kind) {
            cursor.insertBlock(isBullet ? bullet : paragraph, QTextCharFormat());
            cursor.insertText(run);
            run.clear();
        }
    }
    cursor.endEditBlock();
}

}  // namespace keskor::platform
