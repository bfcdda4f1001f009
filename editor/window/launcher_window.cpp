/*
 * Builds the launcher window at a fixed size in twips, with a painted picture and two large
 * wrapping buttons. Each button opens a single editor or converter window, or brings the open one
 * to the front. Below them sit a folder line and a button to choose another folder. The chosen
 * folder goes into the shared AppContext, whose programFolder the editor and converter are given
 * when first opened. Choosing a different folder also clears the shared edit history and hands the
 * folder to the rememberFolder callback when one is set.
 */
#include "launcher_window.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "converter_window.h"
#include "editor_window.h"
#include "folder_choice.h"
#include "text_codec.h"
#include "twips.h"

namespace vantrel {
namespace {

// The launcher's picture: a dusk sky over a runway, drawn rather than stored.
QPixmap LauncherPicture(QSize size) {
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(12, 28, 66));
    sky.setColorAt(0.7, QColor(58, 96, 160));
    sky.setColorAt(1.0, QColor(236, 170, 96));
    painter.fillRect(picture.rect(), sky);
    // The ground fills the lowest quarter: for a picture 200 pixels high the horizon is at 150.
    const int horizon = size.height() * 3 / 4;
    painter.fillRect(0, horizon, size.width(), size.height() - horizon, QColor(40, 44, 40));
    const int centre = size.width() / 2;
    // A centred trapezoid, 60 pixels wide at the horizon and widening to 340 at the bottom edge,
    // so the runway seems to run away from the viewer.
    QPolygon runway({{centre - 30, horizon},
                     {centre + 30, horizon},
                     {centre + 170, size.height()},
                     {centre - 170, size.height()}});
    painter.setBrush(QColor(70, 70, 74));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(runway);
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    painter.drawLine(centre, horizon + 2, centre, size.height());
    QFont title("Tahoma", 30, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 20, size.width(), 60), Qt::AlignCenter, "VANTREL");
    QFont subtitle("Tahoma", 10);
    painter.setFont(subtitle);
    painter.drawText(QRect(0, 80, size.width(), 24), Qt::AlignCenter,
                     "Terminal procedures for vasFMC");
    return picture;
}

// A push button whose long caption wraps onto several lines, as the launcher's large buttons need.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // The style draws the button's face with its caption cleared, so no single-line caption shows.
    // The caption is then drawn wrapped inside an 8 by 4 pixel margin.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setFont(font());
        painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// The button is owned by its parent widget, which deletes it.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    auto* button = new WrappingButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    QFont font("Tahoma");
    font.setPointSizeF(15.75);
    button->setFont(font);
    return button;
}

}  // namespace

LauncherWindow::LauncherWindow(AppContext& context) : context_(context) {
    setObjectName("frmMain");
    setWindowTitle("VANTREL");
    // The layout's 7590 x 4560 twips and a line below the buttons for the folder in use.
    setFixedSize(TwipsSize(7590, 5160));

    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setGeometry(0, 0, width(), Twips(2880));
    // The picture is painted at the label's size, so the label's geometry must be set first.
    image->setPixmap(LauncherPicture(image->size()));
    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(0, Twips(2960), width(), 2);

    auto* command1 = MakeButton(this, "Command1", "Create Terminal Procedures for vasFMC",
                                TwipsRect(120, 3120, 3495, 1335));
    auto* command2 = MakeButton(this, "Command2", "Convert FSNavigator SIDs/STARs to vasFMC",
                                TwipsRect(3960, 3120, 3495, 1335));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwipsRect(120, 4680, 5640, 330));
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* command3 = new QPushButton("Choose Folder...", this);
    command3->setObjectName("Command3");
    command3->setGeometry(TwipsRect(5880, 4635, 1575, 420));
    // Called only after Label1's geometry is set, because the eliding in showFolder measures the
    // label's width.
    showFolder();

    connect(command1, &QPushButton::clicked, this, &LauncherWindow::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &LauncherWindow::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &LauncherWindow::Command3_Click);
}

// A long path loses its middle, so that its start and its last folders show; the whole path shows
// when the mouse rests on it.
void LauncherWindow::showFolder() {
    const QString folder = QDir::toNativeSeparators(FromPath(context_.programFolder));
    const QString caption = "Folder: ";
    // Room is the label's width less the caption's. elidedText then removes characters from the
    // middle of the path until it fits that room.
    const int room = Label1->width() - Label1->fontMetrics().horizontalAdvance(caption);
    Label1->setText(caption + Label1->fontMetrics().elidedText(folder, Qt::ElideMiddle, room));
    Label1->setToolTip(folder);
}

void LauncherWindow::Command1_Click() {
    // editor_ is a QPointer, which turns null once the window is deleted. Until then, a second
    // click only brings the open editor to the front.
    if (editor_) {
        editor_->raise();
        return;
    }
    editor_ = new EditorWindow(context_, this);
    // Form_Load runs before the window is shown.
    editor_->Form_Load();
    editor_->show();
}

void LauncherWindow::Command3_Click() {
    const QString chosen = context_.prompts.folderName(this, "Choose the folder to work on",
                                                       FromPath(context_.programFolder));
    if (chosen.isEmpty()) {
        return;
    }
    // An empty refusal text means the folder may be used.
    if (const QString refusal = FolderRefusalText(chosen); !refusal.isEmpty()) {
        context_.prompts.message(this, refusal, "Choose Folder", PromptButtons::Ok,
                                 PromptIcon::Exclamation);
        return;
    }
    // Made absolute so that it compares with programFolder as a full path; the comparison is of
    // the path texts.
    const std::filesystem::path folder = ToPath(QDir(chosen).absolutePath());
    if (folder != context_.programFolder) {
        // The changes made so far were made in the other folder: undo and redo stay with it.
        context_.history = EditHistory();
    }
    context_.programFolder = folder;
    showFolder();
    // rememberFolder may be empty; it is called only when set, with the folder just stored.
    if (context_.rememberFolder) {
        context_.rememberFolder(context_.programFolder);
    }
}

void LauncherWindow::Command2_Click() {
    if (converter_) {
        converter_->raise();
        return;
    }
    // The converter is given the folder in use when it is created.
    converter_ = new ConverterWindow(context_.programFolder, context_.prompts, this);
    converter_->show();
}

}  // namespace vantrel
