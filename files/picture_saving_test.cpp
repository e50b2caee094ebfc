/*
 * Checks the BMP bytes built from a picture and the whole save command, from the dialog to opening
 * the result. The fixture's fake hooks answer from variables that a test sets beforehand and
 * record what they were asked, while the files are really written to a test folder. The refusal
 * tests set up a file, link or pipe that must survive, save over it, then check three things: the
 * message kept, that no question was asked, and that the old content or the folder's entry count
 * is unchanged.
 */
#include "files/picture_saving.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "files/experiment_text.h"
#include "files/file_container.h"
#include "files/testdata/test_folder.h"
#include "platform/file_io.h"
#include "platform/testdata/planted_link.h"
#include "platform/recording_canvas.h"

namespace {

// Reads a little-endian number by starting at its last byte: 36 00 00 00 gives 0x36, which is 54.
// The cast to unsigned char matters where char is signed, since a byte such as 0xFF would
// otherwise widen to a negative value and fill the upper bits.
uint32_t le(const std::string& bytes, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(BmpBytesTest, HeadersRowsAndPadding) {
  Picture p;
  p.width = 3;
  p.height = 2;
  // 0xBBGGRR: top row red, green, blue; bottom row white, black, 0x123456.
  p.pixels = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000, 0x123456};
  std::string b = bmp_bytes(p);
  // Three pixels take 9 bytes, padded to 12; two such rows after the 54 header bytes make 78.
  ASSERT_EQ(b.size(), 54u + 2 * 12);
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(le(b, 2, 4), b.size());
  EXPECT_EQ(le(b, 6, 4), 0u);
  EXPECT_EQ(le(b, 10, 4), 54u);
  EXPECT_EQ(le(b, 14, 4), 40u);
  EXPECT_EQ(le(b, 18, 4), 3u);
  EXPECT_EQ(le(b, 22, 4), 2u);
  EXPECT_EQ(le(b, 26, 2), 1u);
  EXPECT_EQ(le(b, 28, 2), 24u);
  EXPECT_EQ(le(b, 30, 4), 0u);
  // Bottom row first, each pixel blue, green, red, the row padded to 12 bytes.
  EXPECT_EQ(b.substr(54, 12), std::string("\xFF\xFF\xFF\x00\x00\x00\x12\x34\x56\0\0\0", 12));
  // The length is passed explicitly because the bytes contain zeros, at which a string built from
  // the literal alone would end.
  EXPECT_EQ(b.substr(66, 12), std::string("\x00\x00\xFF\x00\xFF\x00\xFF\x00\x00\0\0\0", 12));
}

TEST(BmpBytesTest, APixelListShorterThanThePictureGivesBlackNotAStrayRead) {
  Picture p;
  p.width = 2;
  p.height = 2;
  // The missing pixel is index 1 * 2 + 1 = 3, equal to the number stored, so it is the first one
  // bmp_bytes has to fill in.
  p.pixels = {0x0000FF, 0x00FF00, 0xFF0000};  // the bottom-right pixel is missing
  std::string b = bmp_bytes(p);
  ASSERT_EQ(b.size(), 54u + 2 * 8);
  EXPECT_EQ(b.substr(54, 8), std::string("\xFF\x00\x00\x00\x00\x00\0\0", 8));
  EXPECT_EQ(b.substr(62, 8), std::string("\x00\x00\xFF\x00\xFF\x00\0\0", 8));

  Picture none;
  none.width = 400;
  none.height = 300;
  std::string big = bmp_bytes(none);
  // 400 pixels take 1200 bytes, already a multiple of 4, so no row is padded. With no pixels
  // stored at all, everything after the headers must be zero.
  ASSERT_EQ(big.size(), 54u + 300u * 1200u);
  EXPECT_EQ(big.find_first_not_of('\0', 54), std::string::npos);
}

// The fakes are captureless lambdas, so what they record and what they answer lives at namespace
// scope. SetUp does not reset dialog_answer; a test has to set it before it saves.
std::vector<FileDialogRequest> dialogs;
std::string dialog_answer;
std::vector<std::pair<std::string, std::string>> questions;
int question_answer = 0;
std::vector<std::string> opened;
int desktop_opens = 1;
// Points into the running fixture, so it is valid only during a test; SetUp aims it at the new
// canvas each time.
RecordingCanvas* shown_canvas = nullptr;
std::vector<int> canvas_requests;

class SavePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogs.clear();
    questions.clear();
    opened.clear();
    canvas_requests.clear();
    last_file_message.clear();
    question_answer = 1;
    desktop_opens = 1;
    // One red pixel makes the picture differ from a plain canvas, so a file holding the wrong
    // pixels would not compare equal.
    canvas_.set_pixel(1, 0, 0x0000FF);
    shown_canvas = &canvas_;
    // An empty dialog_answer plays the user pressing Cancel; otherwise it is the chosen path.
    file_hooks.file_dialog = [](const FileDialogRequest& request, std::string& path) {
      dialogs.push_back(request);
      path = dialog_answer;
      return dialog_answer.empty() ? 0 : 1;
    };
    file_hooks.picture_canvas = [](int type) -> const Canvas* {
      canvas_requests.push_back(type);
      return shown_canvas;
    };
    file_hooks.yes_no_question = [](const std::string& text, const std::string& title) {
      questions.push_back({text, title});
      return question_answer;
    };
    // Calls the failure handler at once, one of the two timings the hook allows; the handler gets
    // the path as its argument and needs nothing from the finished save.
    file_hooks.shell_open = [](const std::string& path, void (*failed)(const std::string&)) {
      opened.push_back(path);
      if (!desktop_opens) failed(path);
    };
  }
  void TearDown() override {
    file_hooks.file_dialog = nullptr;
    file_hooks.picture_canvas = nullptr;
    file_hooks.yes_no_question = nullptr;
    file_hooks.shell_open = nullptr;
  }

  RecordingCanvas canvas_{5, 4};
  TestFolder folder_;
};

TEST_F(SavePictureTest, EachTypeSavesItsCanvasAsBmpAndOffersToOpenIt) {
  const char* titles[] = {"保存当前实物图：", "保存当前手绘图：", "保存电路图图片："};
  const char* asked[] = {"成功保存实物图，是否查看？", "成功保存手绘图，是否查看？", "成功保存电路图片，是否查看？"};
  for (int type = 1; type <= 3; ++type) {
    dialogs.clear();
    questions.clear();
    opened.clear();
    // The .jpg ending is deliberate: the bytes compared below must be BMP data all the same.
    dialog_answer = folder_.path("图" + std::to_string(type) + ".jpg");
    save_canvas_picture(type);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, 2);
    EXPECT_EQ(dialogs[0].title, titles[type - 1]);
    EXPECT_EQ(dialogs[0].default_extension, "BMP");
    EXPECT_EQ(dialogs[0].initial_name, "");
    EXPECT_EQ(dialogs[0].filter,
              "图片文件(*.BMP)|*.BMP|支持的图象文件(JPG,BMP,GIF)|*.jpg;*.bmp;*.gif|所有文件(*.*)|*.*");
    EXPECT_EQ(canvas_requests.back(), type);
    std::string bytes;
    ASSERT_EQ(read_whole_file(dialog_answer, bytes), 1);
    EXPECT_EQ(bytes, bmp_bytes(canvas_.snapshot())) << "BMP data whatever the extension";
    // Offsets 18 and 22 hold the width and height, here those of the 5 by 4 canvas.
    EXPECT_EQ(le(bytes, 18, 4), 5u);
    EXPECT_EQ(le(bytes, 22, 4), 4u);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first, asked[type - 1]);
    EXPECT_EQ(questions[0].second, "信息：");
    EXPECT_EQ(opened, std::vector<std::string>{dialog_answer});
  }
}

TEST_F(SavePictureTest, NoMeansTheFileIsNotOpened) {
  question_answer = 0;
  dialog_answer = folder_.path("a.bmp");
  save_canvas_picture(1);
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(file_exists(dialog_answer), 1);
}

TEST_F(SavePictureTest, APictureTheDesktopCannotOpenIsReportedByName) {
  desktop_opens = 0;
  dialog_answer = folder_.path("图.bmp");
  save_canvas_picture(1);
  EXPECT_EQ(opened, std::vector<std::string>{dialog_answer});
  EXPECT_EQ(last_file_message, picture_open_failed_message(dialog_answer));
  EXPECT_NE(last_file_message.find(dialog_answer), std::string::npos);
  EXPECT_EQ(last_file_message_title, "提示");
}

TEST_F(SavePictureTest, CancelOrAFailedWriteAsksNothing) {
  // A cancelled dialog ends the command before the canvas is even asked for.
  dialog_answer.clear();
  save_canvas_picture(2);
  EXPECT_TRUE(canvas_requests.empty());
  EXPECT_TRUE(questions.empty());

  // The parent folder does not exist, so the write itself fails and the general failure message is
  // expected.
  dialog_answer = folder_.path("no_such_folder/a.bmp");
  save_canvas_picture(3);
  EXPECT_TRUE(questions.empty()) << "no success question after a failed write";
  EXPECT_EQ(last_file_message, kPictureSaveFailedMessage);
  EXPECT_EQ(last_file_message_title, "提示");

  dialogs.clear();
  // Types outside 1 to 3 return before the dialog opens; they would otherwise index outside the
  // table of titles.
  save_canvas_picture(0);
  save_canvas_picture(4);
  EXPECT_TRUE(dialogs.empty());
}

TEST_F(SavePictureTest, AReadOnlyPictureIsKept) {
  dialog_answer = folder_.path("只读.bmp");
  ASSERT_EQ(write_whole_file(dialog_answer, "old picture"), 1);
  // Paths inside the program are GBK, while the system calls here take UTF-8, hence the
  // conversion.
  ASSERT_EQ(::chmod(to_utf8(dialog_answer).c_str(), 0444), 0);
  save_canvas_picture(1);
  EXPECT_EQ(last_file_message, kReadOnlyFileMessage);
  EXPECT_TRUE(questions.empty());
  std::string bytes;
  ASSERT_EQ(read_whole_file(dialog_answer, bytes), 1);
  EXPECT_EQ(bytes, "old picture");
}

// A pipe, or a name ending in a slash, which names a folder: no picture is
// written, its own message says why, and nothing is asked.
TEST_F(SavePictureTest, ANameThatIsNoFileIsRefusedWithItsOwnMessage) {
  const std::string native = to_utf8(folder_.path(""));
  // Opening a pipe for writing normally waits for a reader, so a save that did not refuse it
  // beforehand could hang here.
  ASSERT_EQ(::mkfifo((native + to_utf8("管道.bmp")).c_str(), 0644), 0);
  for (const std::string& name : {folder_.path("管道.bmp"), folder_.path("新文件夹/")}) {
    last_file_message.clear();
    dialog_answer = name;
    save_canvas_picture(1);
    EXPECT_EQ(last_file_message, kNotAFileMessage) << to_utf8(name);
    EXPECT_TRUE(questions.empty()) << to_utf8(name);
  }
  // The one entry is the pipe: neither the folder named with the slash nor a temporary file was
  // created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native), {}), 1) << "nothing is made";
}

// A name longer than the system holds (256 bytes of UTF-8: 84 Chinese
// characters and the ending) is refused before anything is written, and so
// is reported a write the system refuses for a name's length; 255 bytes are
// saved.
TEST_F(SavePictureTest, ANameTooLongForTheSystemIsRefusedWithItsOwnMessage) {
  const std::string native = to_utf8(folder_.path(""));
  ASSERT_EQ(::pathconf(native.c_str(), _PC_NAME_MAX), 255) << "the edges below are for names of 255 bytes";
  std::string chinese;
  // 83 characters of 3 bytes are 249. One more and ".bmp" make 256, one too many; "ab.bmp" instead
  // makes 255. In GBK the refused name is far shorter, so the limit has to be measured on the
  // UTF-8 form.
  for (int i = 0; i < 83; ++i) chinese += "图";
  // The link's own name is short but its target's has 304 bytes, so the length only matters once
  // the link is followed.
  std::filesystem::create_symlink(std::string(300, 'x') + ".bmp", native + "link.bmp");
  for (const std::string& name : {chinese + "图.bmp", std::string("link.bmp")}) {
    last_file_message.clear();
    dialog_answer = folder_.path(name);
    save_canvas_picture(1);
    EXPECT_EQ(last_file_message, kNameTooLongFileMessage) << to_utf8(name);
    EXPECT_TRUE(questions.empty());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native), {}), 1) << "the link alone";
  dialog_answer = folder_.path(chinese + "ab.bmp");
  save_canvas_picture(1);
  EXPECT_TRUE(std::filesystem::exists(to_utf8(dialog_answer)));
  EXPECT_EQ(questions.size(), 1u);
}

TEST_F(SavePictureTest, ALinkAnotherUserPlantedIsNotSavedThrough) {
  ASSERT_EQ(write_whole_file(folder_.path("secret"), "root's only"), 1);
  const std::string shared = to_utf8(folder_.path("shared"));
  ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
  // Creating the link fails without the right to change owners; the test is then skipped, since a
  // link of one's own would not exercise this refusal.
  if (!plant_other_users_link(shared, to_utf8("图.bmp"), to_utf8(folder_.path("secret"))))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  dialog_answer = folder_.path("shared/图.bmp");
  save_canvas_picture(1);
  EXPECT_EQ(last_file_message, kPlantedLinkFileMessage);
  EXPECT_TRUE(questions.empty());
  // The message alone would not show that the link's target was left untouched, so its content is
  // read back as well.
  std::string bytes;
  ASSERT_EQ(read_whole_file(folder_.path("secret"), bytes), 1);
  EXPECT_EQ(bytes, "root's only");
}

TEST_F(SavePictureTest, AFolderLinkAnotherUserPlantedIsNotSavedThrough) {
  const std::string hers = to_utf8(folder_.path("她的"));
  ASSERT_EQ(::mkdir(hers.c_str(), 0755), 0);
  ASSERT_EQ(write_whole_file(folder_.path("她的/图.bmp"), "her picture"), 1);
  const std::string shared = to_utf8(folder_.path("shared"));
  ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
  if (!plant_other_users_link(shared, "maldir", hers))
    GTEST_SKIP() << "only the administrator may give a link another owner";
  // Here the planted link is a folder in the middle of the path, while the last part is an
  // ordinary file; checking only the last part would miss it.
  dialog_answer = folder_.path("shared/maldir/图.bmp");
  save_canvas_picture(1);
  EXPECT_EQ(last_file_message, kPlantedLinkFileMessage);
  EXPECT_TRUE(questions.empty());
  std::string bytes;
  ASSERT_EQ(read_whole_file(folder_.path("她的/图.bmp"), bytes), 1);
  EXPECT_EQ(bytes, "her picture");
}

// Saved by nobody over the administrator's picture in a sticky shared folder:
// refused with its own message before anything is written, nothing asked.
TEST_F(SavePictureTest, AnotherUsersPictureInASharedFolderIsKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to act as another user";
  // The other user must be able to pass through the test folder to reach the shared one.
  ASSERT_EQ(::chmod(to_utf8(folder_.path("")).c_str(), 0755), 0);
  const std::string shared = to_utf8(folder_.path("shared"));
  ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
  // In a folder that is writable by everyone and sticky, anyone may add files, but an ordinary
  // user may rename or remove only their own unless the folder is theirs.
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  dialog_answer = folder_.path("shared/图.bmp");
  ASSERT_EQ(write_whole_file(dialog_answer, "old picture"), 1);
  // Everyone may write the file, so its mode cannot be the reason for the refusal; what remains is
  // its owner.
  ASSERT_EQ(::chmod(to_utf8(dialog_answer).c_str(), 0666), 0);
  // The save runs in a child because the change of user must not affect the test process, which
  // still has to read and count the files as the administrator.
  pid_t child = ::fork();
  // The alarm ends a child that hangs, which then fails the WIFEXITED check. _exit leaves without
  // running the test framework's remaining steps a second time.
  if (child == 0) {
    ::alarm(20);
    // The group goes first, because the right to change it is lost with the user id. Status 64
    // keeps a failed switch apart from the result codes 0 to 3.
    if (::setegid(65534) != 0 || ::seteuid(65534) != 0) ::_exit(64);
    save_canvas_picture(1);
    ::_exit((last_file_message == kOtherUsersFileMessage ? 0 : 1) | (questions.empty() ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The child's variables are copies the parent cannot see, so the status carries the result: 1
  // for a wrong message, 2 for a question asked, 3 for both.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string bytes;
  ASSERT_EQ(read_whole_file(dialog_answer, bytes), 1);
  EXPECT_EQ(bytes, "old picture");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), {}), 1) << "no temporary is left";
}

TEST_F(SavePictureTest, APictureWithOtherNamesIsKept) {
  dialog_answer = folder_.path("一.bmp");
  ASSERT_EQ(write_whole_file(dialog_answer, "old picture"), 1);
  // A hard link gives the same file a second name, so writing in place through one name would
  // change what the other shows.
  ASSERT_EQ(::link(to_utf8(dialog_answer).c_str(), to_utf8(folder_.path("二.bmp")).c_str()), 0);
  save_canvas_picture(1);
  EXPECT_EQ(last_file_message, kOtherNamesFileMessage);
  EXPECT_TRUE(questions.empty());
  std::string bytes;
  // Read through the second name, where such a write would be visible.
  ASSERT_EQ(read_whole_file(folder_.path("二.bmp"), bytes), 1);
  EXPECT_EQ(bytes, "old picture");
}

}  // namespace
