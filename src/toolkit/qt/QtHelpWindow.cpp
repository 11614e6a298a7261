#include "toolkit/qt/QtHelpWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

#include "platform/help/HelpPlacement.h"
#include "toolkit/qt/QtFont.h"

namespace vcl::qt {

namespace help = keskor::platform::help;

namespace {

QString Escaped(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}

// Text cut into pieces at break opportunities (zero-width spaces) put into
// every run of kLongestRun characters without one, so that no line is one
// endless word. The pieces go into the view in alternating formats that
// look the same: the view shapes text a run of one format at a time, and
// redoes it for every line it draws, so one endless run (a letter with
// thousands of combining marks) would cost the whole run for each line.
constexpr qsizetype kLongestRun = 80;

struct BreakableText {
    QStringList pieces;
    qsizetype run = 0;  // characters since the last space or break

    void Append(const std::string &utf8)
    {
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        if (pieces.isEmpty())
            pieces.append(QString());
        for (const QChar c : text) {
            run = c.isSpace() ? 0 : run + 1;
            if (run > kLongestRun && !c.isLowSurrogate()) {
                pieces.back() += QChar(0x200B);
                pieces.append(QString());
                run = 1;
            }
            pieces.back() += c;
        }
    }
    void Append(QChar c)
    {
        if (pieces.isEmpty())
            pieces.append(QString());
        pieces.back() += c;
        run = c.isSpace() || c == QChar::ParagraphSeparator ? 0 : run + 1;
    }
    bool IsEmpty() const { return pieces.isEmpty(); }

    // Inserts the pieces at the cursor in `format`, every other one marked apart.
    void InsertInto(QTextCursor &cursor, const QTextCharFormat &format) const
    {
        QTextCharFormat other = format;
        other.setProperty(QTextFormat::UserProperty, true);
        for (qsizetype i = 0; i < pieces.size(); ++i)
            cursor.insertText(pieces[i], i % 2 == 0 ? format : other);
    }
};

QString FromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Before it is first shown, so that the window manager frames it there: a
// place given then is taken as the frame's. Its frame is expected to be like
// its owner's.
void PlaceBeside(QWidget &window, const QWidget &owner)
{
    const QRect frame = owner.frameGeometry();
    const QRect inner = owner.geometry();
    const QSize size = window.size().grownBy(QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                                                      frame.right() - inner.right(), frame.bottom() - inner.bottom()));
    const QScreen *screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const help::ScreenCorner corner =
        help::HelpWindowPlace({frame.x(), frame.y(), frame.width(), frame.height()}, size.width(), size.height(),
                              {area.x(), area.y(), area.width(), area.height()});
    window.move(corner.left, corner.top);
}

// The engine's display: the owner's help window.
class OwnedHelpWindow final : public help::HelpDisplay {
public:
    explicit OwnedHelpWindow(QWidget *owner) : owner_(owner) {}

    void Show(const help::HelpPage &page) override
    {
        HelpWindow *window = Find();
        const bool first = !window;
        if (!window) {
            window = new HelpWindow(owner_);  // owned by the owner window (or deleted on close without one)
            if (!owner_)
                window->setAttribute(Qt::WA_DeleteOnClose);
        }
        window->Show(page);
        if (first && owner_)
            PlaceBeside(*window, *owner_);
        window->show();
        window->raise();
        window->activateWindow();
    }

    void Close() override
    {
        if (HelpWindow *window = Find())
            window->close();
    }

private:
    HelpWindow *Find() const
    {
        return owner_ ? owner_->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }

    QWidget *owner_;
};

}  // namespace

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window), topics_(new QListWidget(this)), text_(new QTextBrowser(this)),
      resizeSettled_(new QTimer(this))
{
    setObjectName(QStringLiteral("keskorHelpWindow"));
    AllowFallbacks(*this);  // a help file may be in any script
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(topics_, 1);
    layout->addWidget(text_, 3);
    text_->setOpenLinks(false);
    text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    text_->installEventFilter(this);
    // A resize by hand comes as a stream of sizes: the text follows the last.
    constexpr int kResizeSettleMs = 120;
    resizeSettled_->setSingleShot(true);
    resizeSettled_->setInterval(kResizeSettleMs);
    QObject::connect(resizeSettled_, &QTimer::timeout, this, [this] { FollowViewWidth(); });
    resize(560, 380);

    QObject::connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (document_ && row >= 0 && static_cast<std::size_t>(row) < document_->topics.size())
            Render(document_->topics[static_cast<std::size_t>(row)]);
    });
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == text_ && event->type() == QEvent::Resize)
        resizeSettled_->start();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc closes the window; the topic list and the text leave it to it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    resizeSettled_->stop();
    FollowViewWidth();
}

void HelpWindow::FollowViewWidth()
{
    // The place of the widgets, also before the window is first shown.
    if (QLayout *own = layout())
        own->activate();
    // The room beside the vertical scroll bar, whether it shows or not: its
    // coming and going changes nothing.
    const int scrollBar = text_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, text_->verticalScrollBar());
    const int width = std::max(text_->contentsRect().width() - scrollBar, 1);
    if (width != text_->lineWrapColumnOrWidth())
        text_->setLineWrapColumnOrWidth(width);
}

void HelpWindow::Show(const help::HelpPage &page)
{
    setWindowTitle(FromUtf8(page.windowTitle));
    document_ = page.document;
    ListTopics();
    if (const auto *shown = std::get_if<help::ShownTopic>(&page.shown)) {
        const QSignalBlocker blocker(topics_);
        topics_->setCurrentRow(static_cast<int>(shown->index));
        Render(document_->topics[shown->index]);
    } else {
        ShowMessage(std::get<help::ShownMessage>(page.shown).text);
    }
}

void HelpWindow::ListTopics()
{
    const QSignalBlocker blocker(topics_);
    topics_->clear();
    if (!document_)
        return;
    for (const help::Topic &topic : document_->topics)
        topics_->addItem(FromUtf8(topic.title));
}

void HelpWindow::ShowMessage(const std::string &message)
{
    FollowViewWidth();
    current_.reset();
    message_ = message;
    text_->setHtml(QStringLiteral("<p>%1</p>").arg(Escaped(message)));
}

std::string HelpWindow::Text() const
{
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
    cursor.beginEditBlock();
    FollowViewWidth();  // the text is laid out as it goes in: at its width
    QTextCharFormat titleFormat;
    titleFormat.setFontWeight(QFont::Bold);
    // The window font may be sized in pixels (its point size is then -1).
    constexpr double kTitleScale = 1.3;
    const QFont &font = text_->font();
    if (font.pointSizeF() > 0)
        titleFormat.setFontPointSize(font.pointSizeF() * kTitleScale);
    else
        titleFormat.setProperty(QTextFormat::FontPixelSize, qRound(font.pixelSize() * kTitleScale));
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(8);
    cursor.setBlockFormat(titleBlock);
    BreakableText title;
    title.Append(topic.title);
    title.InsertInto(cursor, titleFormat);

    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(6);
    QTextBlockFormat bullet = paragraph;
    bullet.setIndent(1);
    bullet.setTextIndent(-text_->fontMetrics().horizontalAdvance(QStringLiteral("\u2022 ")));
    bullet.setBottomMargin(2);
    // Blocks of one kind go in with one call: the separators between them
    // make the new blocks, each with the format of the first.
    BreakableText run;
    for (std::size_t i = 0; i < topic.blocks.size(); ++i) {
        const bool isBullet = topic.blocks[i].kind == help::Block::Kind::Bullet;
        if (!run.IsEmpty())
            run.Append(QChar::ParagraphSeparator);
        if (isBullet)
            run.Append("\u2022 ");
        run.Append(topic.blocks[i].text);
        if (i + 1 == topic.blocks.size() || topic.blocks[i + 1].kind != topic.blocks[i].kind) {
            cursor.insertBlock(isBullet ? bullet : paragraph, QTextCharFormat());
            run.InsertInto(cursor, QTextCharFormat());
            run = {};
        }
    }
    cursor.endEditBlock();
}

bool RunHelpCommand(QWidget *owner, const help::HelpRequest &request)
{
    OwnedHelpWindow display(owner);
    return help::RunHelpCommand(request, display);
}

}  // namespace vcl::qt
