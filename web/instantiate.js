// The module is inside the script, in base64: a page opened from disk may not fetch a file
// beside it. Decoding it and starting its compile wait for a task of their own, after the
// script's, so that neither lengthens the other; the engine's own decoder reads the base64 where
// it has one; and the compile is handed the bytes as a response, as if fetched, which lets the
// engine compile them off the page's thread.
Module['instantiateWasm'] = function(Imports, Receive) {
  function Refuse(Reason) {
    err('failed to asynchronously prepare wasm: ' + Reason);
    abort(Reason);
  }
  setTimeout(function() {
    try {
      // Emscripten's later releases name the module's data address only when asked for it.
      var Address = typeof findWasmBinary === 'function' ? findWasmBinary() : wasmBinaryFile;
      var Bytes = Uint8Array.fromBase64 ?
          Uint8Array.fromBase64(Address.slice(Address.indexOf(',') + 1)) :
          tryParseAsDataURI(Address);
      var Made = WebAssembly.instantiateStreaming ?
          WebAssembly.instantiateStreaming(
              new Response(Bytes, {headers: {'Content-Type': 'application/wasm'}}), Imports) :
          WebAssembly.instantiate(Bytes, Imports);
      Made.then(function(Result) {
        Receive(Result.instance, Result.module);
      }, Refuse);
    } catch (Reason) {
      Refuse(Reason);
    }
  }, 0);
  return {};
};
