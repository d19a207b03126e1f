// The page's pictures.  Two buttons beside the canvas: one saves the screen
// as a PNG, as F12 does in the desktop program; the other starts and ends
// a clip of the animation, as Shift+F12 does (it types Shift+F12 for the
// program).  The canvas holds the screen's pixels at their own size; the
// browser's own PNG encoder writes them and the browser downloads the file
// under the desktop program's name, kalvoren-YYYYMMDD-HHMMSS.png.
//
// The encoders under the program's own F12 and Shift+F12
// (src/gfx/pictures_web.cpp), as globalThis.kalvorenPictures: the program
// decides every clip frame (its rectangle, its pixels as palette indexes,
// its delay) and hands it here to be encoded as GIF; each call leaves its
// encoded bytes for takeBytes and says how many, and the program writes
// them into its file, which download then gives to the user.
(function () {
  // The buttons' words in the page's language (language.js sets it).
  const kWords = {
    fr: { picture: "Enregistrer l'image (PNG)", clip: 'Animation (GIF) : début / fin', clipHint: 'Maj+F12 fait de même' },
    en: { picture: 'Save the picture (PNG)', clip: 'Clip (GIF): start / end', clipHint: 'Shift+F12 does the same' },
  };
  const words = kWords[document.documentElement.lang] || kWords.fr;
  const kShiftF12 = { key: 'F12', code: 'F12', shiftKey: true };
  const kKeepFrame = 1;   // GIF disposal: the frame stays under the next one
  const kLongestDelayCs = 65535;
  const kImageDescriptorAt = 8;   // after the frame's graphic control extension
  const kImageSeparator = 0x2c;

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

  // The GIF encoder comes as a module; a clip started before it has loaded
  // is refused.
  let GIFEncoder = null;
  import('./gifenc.esm.js').then((module) => { GIFEncoder = module.GIFEncoder; });

  let gif = null;
  let palette = null;      // [[r, g, b] x 256], the program's palette
  let firstFrame = true;
  let bytes = new Uint8Array(0);   // encoded, not yet taken by the program

  function leave(encoded) {
    bytes = encoded;
    return bytes.length;
  }

  // The encoder writes every frame at the top left corner: the frame's
  // own place goes into its image descriptor.
  function placeFrame(x, y) {
    const view = gif.bytesView();
    if (view[kImageDescriptorAt] !== kImageSeparator) throw new Error('GIF frame without its image descriptor');
    view.set([x & 255, x >> 8, y & 255, y >> 8], kImageDescriptorAt + 1);
  }

  function openGif(rgb) {
    if (GIFEncoder === null) return -1;
    gif = GIFEncoder({ auto: false });
    palette = [];
    for (let i = 0; i < 256; ++i) palette.push([rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]]);
    firstFrame = true;
    gif.writeHeader();
    return leave(gif.bytes());
  }

  // The first frame is the whole area: its size is the GIF's, with the
  // palette and the loop for ever.
  function gifFrame(x, y, width, height, pixels, delayCs, unchangedIndex) {
    gif.reset();
    gif.writeFrame(pixels, width, height, {
      first: firstFrame, palette: firstFrame ? palette : null, repeat: 0,
      delay: Math.min(delayCs, kLongestDelayCs) * 10, dispose: kKeepFrame,
      transparent: unchangedIndex >= 0, transparentIndex: Math.max(unchangedIndex, 0),
    });
    if (!firstFrame) placeFrame(x, y);
    firstFrame = false;
    return leave(gif.bytes());
  }

  function finishGif() {
    gif.reset();
    gif.finish();
    const encoded = gif.bytes();
    gif = null;
    return leave(encoded);
  }

  function takeBytes() {
    const taken = bytes;
    bytes = new Uint8Array(0);
    return taken;
  }

  // The screen's palette indexes as RGBA, through the browser's encoder.
  async function encodePng(width, height, pixels, rgb) {
    const rgba = new Uint8ClampedArray(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
      const c = 3 * pixels[i];
      rgba[4 * i] = rgb[c];
      rgba[4 * i + 1] = rgb[c + 1];
      rgba[4 * i + 2] = rgb[c + 2];
      rgba[4 * i + 3] = 255;
    }
    const canvas = new OffscreenCanvas(width, height);
    canvas.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
    const blob = await canvas.convertToBlob({ type: 'image/png' });
    return leave(new Uint8Array(await blob.arrayBuffer()));
  }

  globalThis.kalvorenPictures = { openGif, gifFrame, finishGif, takeBytes, encodePng, download };

  function addButton(id, label, top, onClick) {
    const button = document.createElement('button');
    button.id = id;
    button.textContent = label;
    button.style.cssText = `position: fixed; top: ${top}px; right: 8px; font: 14px monospace;`;
    button.addEventListener('click', () => {
      onClick();
      // The keys go on to the program.
      Module.canvas.focus();
    });
    document.getElementById('stage').appendChild(button);
    return button;
  }

  addButton('save-picture', words.picture, 8, () => {
    const name = pictureName(new Date());
    Module.canvas.toBlob((blob) => download(blob, name), 'image/png');
  });
  addButton('record-clip', words.clip, 40, () => {
    window.dispatchEvent(new KeyboardEvent('keydown', kShiftF12));
  }).title = words.clipHint;
})();
