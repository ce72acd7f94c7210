// The module is inside the script, in base64: a page opened from disk may not fetch a file
// beside it. Decoding it and starting its compile wait for a task of their own, after the
// script's, so that neither lengthens the other; the engine's own decoder reads the base64 where
// it has one; and the compile is handed the bytes as a response, as if fetched, which lets the
// engine compile them off the page's thread.
Module['instantiateWasm'] = function(Imports, Receive) {
  setTimeout(function() {
    var Bytes = Uint8Array.fromBase64 ?
        Uint8Array.fromBase64(wasmBinaryFile.slice(wasmBinaryFile.indexOf(',') + 1)) :
        getBinary(wasmBinaryFile);
    var Made = WebAssembly.instantiateStreaming ?
        WebAssembly.instantiateStreaming(
            new Response(Bytes, {headers: {'Content-Type': 'application/wasm'}}), Imports) :
        WebAssembly.instantiate(Bytes, Imports);
    Made.then(function(Result) {
      Receive(Result.instance, Result.module);
    }, function(Reason) {
      err('failed to asynchronously prepare wasm: ' + Reason);
      abort(Reason);
    });
  }, 0);
  return {};
};
