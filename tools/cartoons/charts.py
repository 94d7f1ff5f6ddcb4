CHARTS = []
