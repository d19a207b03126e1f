// A button beside the canvas that saves the screen as a PNG, as F12 does in
// the desktop program.  The canvas holds the screen's pixels at their own
// size; the browser's own PNG encoder writes them and the browser downloads
// the file under the desktop program's name, kalvoren-YYYYMMDD-HHMMSS.png.
(function () {
  const kLabel = "Enregistrer l'image (PNG)";

  function pictureName(now) {
    const two = (n) => String(n).padStart(2, '0');
    return `kalvoren-${now.getFullYear()}${two(now.getMonth() + 1)}${two(now.getDate())}` +
           `-${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}.png`;
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    // The download has its own copy once started.
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  const button = document.createElement('button');
  button.id = 'save-picture';
  button.textContent = kLabel;
  button.style.cssText = 'position: fixed; top: 8px; right: 8px; font: 14px monospace;';
  button.addEventListener('click', () => {
    const name = pictureName(new Date());
    Module.canvas.toBlob((blob) => download(blob, name), 'image/png');
    // The keys go on to the program.
    Module.canvas.focus();
  });
  document.getElementById('stage').appendChild(button);
})();
