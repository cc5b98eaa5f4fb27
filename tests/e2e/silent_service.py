"""An update service that accepts connections on 127.0.0.1, reads what comes
and never answers: it holds each connection until the client gives it up, and
records how long each one was held."""
import select
import socket
import threading
import time


class SilentService:
    def __init__(self):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.address = "http://127.0.0.1:%d" % self.listener.getsockname()[1]
        self.holds = []  # [accepted, given up or None] per connection, in time.monotonic()
        self._open = {}  # socket -> its entry in holds
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while not self._stop.is_set():
            readable, _, _ = select.select([self.listener] + list(self._open), [], [], 0.1)
            for s in readable:
                if s is self.listener:
                    client, _ = self.listener.accept()
                    entry = [time.monotonic(), None]
                    self.holds.append(entry)
                    self._open[client] = entry
                    continue
                try:
                    data = s.recv(65536)
                except OSError:
                    data = b""
                if not data:  # the client gave the connection up
                    self._open.pop(s)[1] = time.monotonic()
                    s.close()

    def stop(self):
        """Stops the service; connections still open count as held until now."""
        self._stop.set()
        self._thread.join()
        now = time.monotonic()
        for s, entry in self._open.items():
            entry[1] = now
            s.close()
        self._open.clear()
        self.listener.close()

    def held_seconds(self):
        return [end - start for start, end in self.holds]
