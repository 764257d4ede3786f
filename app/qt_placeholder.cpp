// Qt services of the game live in this folder.
namespace tindora {}
