// A PNG read into its pixels, for the few pixels that the page's tests look at in a screenshot
// and an icon: 8 bits a channel, grey or RGB, with or without alpha, not interlaced, which is
// what browsers' screenshots and rsvg-convert write.
import assert from 'node:assert/strict';
import {inflateSync} from 'node:zlib';

const Signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Channels per colour type: grey, RGB, grey and alpha, RGBA.
const Channels = {0: 1, 2: 3, 4: 2, 6: 4};

// The width and height its header declares, or null if it is no PNG.
export function PngSize(Bytes) {
  const Data = Buffer.from(Bytes);
  if (Data.length < 24 || !Data.subarray(0, 8).equals(Signature) ||
      Data.toString('latin1', 12, 16) !== 'IHDR') {
    return null;
  }
  return [Data.readUInt32BE(16), Data.readUInt32BE(20)];
}

// {Width, Height, At(X, Y) → [R, G, B, A]}.
export function DecodePng(Bytes) {
  const Data = Buffer.from(Bytes);
  assert.ok(PngSize(Data), 'a PNG');
  const [Width, Height] = PngSize(Data);
  const [Depth, Type, , , Interlace] = Data.subarray(24, 29);
  assert.ok(Depth === 8 && Channels[Type] && Interlace === 0, `a PNG of type ${Type}/${Depth}`);
  const Compressed = [];
  for (let At = 8; At < Data.length;) {
    const Length = Data.readUInt32BE(At);
    if (Data.toString('latin1', At + 4, At + 8) === 'IDAT') {
      Compressed.push(Data.subarray(At + 8, At + 8 + Length));
    }
    At += 12 + Length;
  }
  const Raw = inflateSync(Buffer.concat(Compressed));
  const Step = Channels[Type];
  const Row = Width * Step;
  const Pixels = Buffer.alloc(Row * Height);
  // Each row's filter undone against the row above and the pixel to the left.
  for (let Y = 0; Y < Height; ++Y) {
    const Filter = Raw[Y * (Row + 1)];
    for (let X = 0; X < Row; ++X) {
      const Byte = Raw[Y * (Row + 1) + 1 + X];
      const Left = X >= Step ? Pixels[Y * Row + X - Step] : 0;
      const Up = Y > 0 ? Pixels[(Y - 1) * Row + X] : 0;
      const UpLeft = X >= Step && Y > 0 ? Pixels[(Y - 1) * Row + X - Step] : 0;
      const Guess = Left + Up - UpLeft;
      const Paeth = Math.abs(Guess - Left) <= Math.abs(Guess - Up) &&
          Math.abs(Guess - Left) <= Math.abs(Guess - UpLeft) ? Left :
        Math.abs(Guess - Up) <= Math.abs(Guess - UpLeft) ? Up : UpLeft;
      const Predicted = [0, Left, Up, (Left + Up) >> 1, Paeth][Filter];
      Pixels[Y * Row + X] = (Byte + Predicted) & 0xff;
    }
  }
  return {
    Width, Height,
    At(X, Y) {
      const Pixel = [...Pixels.subarray(Y * Row + X * Step, Y * Row + (X + 1) * Step)];
      if (Step <= 2) {
        return [Pixel[0], Pixel[0], Pixel[0], Step === 2 ? Pixel[1] : 255];
      }
      return Step === 3 ? [...Pixel, 255] : Pixel;
    },
  };
}
